/*
 * Keeps the installation paths as global strings and offers helpers that find files whose letter
 * case differs from what is asked for. BuildPaths derives every path from InstallDir by appending
 * fixed names. InstallDir must therefore be set first, ending with a separator as installDirOf
 * gives it. findPath walks a path one component at a time. It replaces each missing component with
 * a case-insensitive match from its folder's listing. listFiles uses findPath to locate the
 * folder, then filters the names by wildcard and sorts them. gradeWord maps grades 3 to 10 onto a
 * fixed word table.
 */
#include "Konstant.h"

#include "AppError.h"
#include "DataMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <fcntl.h>
#include <unistd.h>

// Empty until set at start-up, and every path below stays empty until BuildPaths runs.
QString InstallDir;
QString SettingsFile;
QString MemoTempFile;
QString TestsDir;
QString MenuFile;
QString EvaluationDir;
QString TheoryDir;
QString MovableDir;
QString UnderlineDir;
QString MovablePicturesDir;
QString AboutPicturesDir;
QString SimpleDir;

void BuildPaths()
{
    const QString sep = QStringLiteral("/");
    SettingsFile = InstallDir + QStringLiteral("TILVORA.INI");
    MemoTempFile = InstallDir + QStringLiteral("Memo.tmp");
    // Each folder path ends with a separator, so a file or subfolder name can be appended
    // directly. For example, InstallDir "/opt/x/" gives TheoryDir "/opt/x/Testai/Teorija/".
    TestsDir = InstallDir + QStringLiteral("Testai") + sep;
    MenuFile = InstallDir + QStringLiteral("meniu.mnu");
    EvaluationDir = InstallDir + QStringLiteral("Ivert") + sep;
    // Built from TestsDir, so TestsDir must already be assigned; MovablePicturesDir likewise needs
    // MovableDir first.
    TheoryDir = TestsDir + QStringLiteral("Teorija") + sep;
    MovableDir = TestsDir + QStringLiteral("Nesioj") + sep;
    UnderlineDir = TestsDir + QStringLiteral("Isbrauk") + sep;
    MovablePicturesDir = MovableDir + QStringLiteral("PIESIN") + sep;
    AboutPicturesDir = TestsDir + QStringLiteral("Apie") + sep;
    SimpleDir = TestsDir + QStringLiteral("Papr") + sep;
}

QString installDirOf(const QString &executablePath)
{
    QString dir = QFileInfo(executablePath).absolutePath();
    // A root folder already ends with "/", so the check keeps it from becoming "//". For example,
    // "/opt/x/prog" gives "/opt/x/".
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString gradeWord(int grade)
{
    static const std::array<const char *, 8> words = {
        "BLOGAI.",      "SILPNAI.", "VISAI PATENKINAMAI.", "PATENKINAMAI.",
        "VISAI GERAI.", "GERAI!",   "LABAI GERAI!",        "PUIKU!",
    };
    // The range check keeps the index in 0..7: grade 3 reads words[0] and grade 10 reads words[7].
    if (grade < 3 || grade > 10)
        return {};
    return QString::fromUtf8(words[grade - 3]);
}

QString findPath(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const bool trailingSlash = path.endsWith(QLatin1Char('/'));
    // SkipEmptyParts makes "a//b" resolve as "a/b".
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // An absolute path keeps its leading slash; a relative one is looked up from the current
    // folder.
    QString resolved = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        QString candidate = resolved + part;
        // A component spelled exactly as on disk is kept, so the listing is read only for missing
        // ones.
        if (!QFileInfo::exists(candidate)) {
            const QDir dir(resolved.isEmpty() ? QStringLiteral(".") : resolved);
            const QStringList entries = dir.entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString &e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            // One unmatched component returns the whole path as given, never a half-resolved one.
            if (match == entries.end())
                return path;
            candidate = resolved + *match;
        }
        resolved = candidate;
        // A separator is added between components, and after the last one only when the input
        // ended with one.
        if (i + 1 < parts.size() || trailingSlash)
            resolved += QLatin1Char('/');
    }
    return resolved;
}

QStringList listFiles(const QString &folder, const QString &pattern)
{
    const QDir dir(findPath(folder));
    if (!dir.exists())
        return {};
    // The wildcard becomes an anchored pattern over the whole name, so "*.WAV" matches "a.wav" but
    // not "a.wav.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (re.match(name).hasMatch())
            names << name;
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // The exact comparison only breaks case-insensitive ties, for example "A.WAV" sorts before
        // "a.wav".
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}
