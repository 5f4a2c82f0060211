#pragma once

// Shared pieces of the fuzz targets. Each target checks properties of what it reads and writes, not only
// that nothing crashes: a broken property aborts, so libFuzzer keeps the input as a finding.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                          \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", what, __FILE__, __LINE__);                 \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// A scratch folder for the whole run, in memory where the system offers one.
inline const QString &scratchDir()
{
    static const QString dir = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                        : QDir::tempPath();
        const QString d = base + QStringLiteral("/tilvora-fuzz-%1/").arg(QCoreApplication::applicationPid());
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

inline QString scratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratchDir() + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(bytes);
    return path;
}

inline QByteArray fileContent(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Splits the input at its first NUL bytes into up to `parts` pieces (the rest goes into the last).
inline QList<QByteArray> splitInput(const QByteArray &input, int parts)
{
    QList<QByteArray> out;
    qsizetype start = 0;
    while (out.size() < parts - 1) {
        const qsizetype nul = input.indexOf('\0', start);
        if (nul < 0)
            break;
        out << input.mid(start, nul - start);
        start = nul + 1;
    }
    out << input.mid(start);
    while (out.size() < parts)
        out << QByteArray();
    return out;
}
