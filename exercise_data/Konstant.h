#pragma once

#include <QString>
#include <QStringList>

#include "SafeWrite.h"

// The installation folder and every path derived from it. Set once at program start, before any window:
// InstallDir := folder of the executable (with a trailing separator), then BuildPaths().
extern QString InstallDir;
extern QString SettingsFile;
extern QString MemoTempFile;
extern QString TestsDir;
extern QString MenuFile;
extern QString EvaluationDir;
extern QString TheoryDir;
extern QString MovableDir;
extern QString UnderlineDir;
extern QString MovablePicturesDir;
extern QString AboutPicturesDir;
extern QString SimpleDir;

// Fills every derived path from InstallDir by plain concatenation; nothing is checked on disk.
void BuildPaths();

// The folder of the given executable path, absolute, ending with a separator.
QString installDirOf(const QString &executablePath);

// Grade words of grades 3 to 10; an empty text for any other grade.
QString gradeWord(int grade);

// Resolves a path whose folders and file may have been installed in another letter case:
// each component that does not exist as spelled is looked up ignoring case. When nothing
// matches, the path comes back as given, so that an error names what was asked for.
QString findPath(const QString &path);

// The names of the files in a folder matching a wildcard pattern such as "*.WAV", ignoring letter case.
// Order: by name compared case-insensitively, then by exact name, so the order never depends on the
// file system. A missing folder gives an empty list. The folder itself is found with findPath.
QStringList listFiles(const QString &folder, const QString &pattern);
