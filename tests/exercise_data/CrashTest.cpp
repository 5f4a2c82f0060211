// crash-test WRITER KILLS: starts the writer process KILLS times and kills it at a random moment; after
// every kill each file must be whole (the old or the new version), and the group of tables written
// together, once its interrupted write is completed as the programs do at start, all old or all new.
// After one more write no temporary file may remain. Exit 0 when all held.
#include "AppError.h"
#include "CrashWrites.h"
#include "TableFile.h"
#include "TableGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <random>

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString writer = QString::fromLocal8Bit(argv[1]);
    const int kills = std::atoi(argv[2]);
    QTemporaryDir scratch;
    const QString dir = scratch.path();

    // The files of both versions, as a completed write leaves them.
    std::vector<Record> records[2];
    QByteArray settings[2], menu[2];
    for (int v : {1, 0}) {
        CrashWrites::writeVersion(dir, v);
        records[v] = readTableFile(CrashWrites::tablePath(dir)).records;
        settings[v] = bytesOf(CrashWrites::settingsPath(dir));
        menu[v] = bytesOf(CrashWrites::menuPath(dir));
    }

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, 250);
    int failures = 0;
    for (int k = 0; k < kills; ++k) {
        QProcess child;
        child.start(writer, {dir});
        if (!child.waitForStarted()) {
            std::fprintf(stderr, "cannot start %s\n", qPrintable(writer));
            return 1;
        }
        QThread::msleep(ulong(delay(random)));
        child.kill();
        child.waitForFinished();
        try {
            const std::vector<Record> now = readTableFile(CrashWrites::tablePath(dir)).records;
            if (now != records[0] && now != records[1]) {
                std::fprintf(stderr, "kill %d: table file holds neither version\n", k);
                ++failures;
            }
        } catch (const AppError &e) {
            std::fprintf(stderr, "kill %d: %s\n", k, qPrintable(e.message()));
            ++failures;
        }
        try {
            completeTableGroupWrite(CrashWrites::intentPath(dir));
            int versions[2] = {0, 0};
            for (int i = 0; i < CrashWrites::GroupSize; ++i) {
                const std::vector<Record> now = readTableFile(CrashWrites::groupTablePath(dir, i)).records;
                for (int v : {0, 1})
                    versions[v] += now == records[v];
            }
            if (versions[0] != CrashWrites::GroupSize && versions[1] != CrashWrites::GroupSize) {
                std::fprintf(stderr, "kill %d: group mixed (%d old, %d new)\n", k, versions[0], versions[1]);
                ++failures;
            }
        } catch (const AppError &e) {
            std::fprintf(stderr, "kill %d: group: %s\n", k, qPrintable(e.message()));
            ++failures;
        }
        const QByteArray s = bytesOf(CrashWrites::settingsPath(dir)), m = bytesOf(CrashWrites::menuPath(dir));
        if (s != settings[0] && s != settings[1]) {
            std::fprintf(stderr, "kill %d: settings file holds neither version\n", k);
            ++failures;
        }
        if (m != menu[0] && m != menu[1]) {
            std::fprintf(stderr, "kill %d: menu file holds neither version\n", k);
            ++failures;
        }
    }
    CrashWrites::writeVersion(dir, 0);
    const QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (left.size() != 3 + CrashWrites::GroupSize) {
        std::fprintf(stderr, "files left after the next write: %s\n", qPrintable(left.join(QLatin1Char(' '))));
        ++failures;
    }
    std::printf("%d kills (seed %u): %d passed, %d failed\n", kills, seed, kills - failures, failures);
    return failures == 0 ? 0 : 1;
}
