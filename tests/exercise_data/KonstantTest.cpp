/*
 * Checks the path and grade helpers. BuildPaths derives every file and folder path from the global
 * InstallDir by plain concatenation, so InstallDir must be set first. gradeWord maps a mark to a
 * phrase. findPath and listFiles resolve names whose letter case on disk differs from the case
 * asked for.
 */
#include "Konstant.h"
#include "TestSupport.h"

TEST(Konstant, PathsAreBuiltByConcatenationFromTheInstallationFolder)
{
    // The folder holds spaces and non-ASCII letters and ends in a slash. The expected results show
    // that nothing is escaped and no separator is added.
    InstallDir = QStringLiteral("/opt/Mokykla su tarpais/Žodžiai/");
    BuildPaths();
    EXPECT_EQ(SettingsFile, QStringLiteral("/opt/Mokykla su tarpais/Žodžiai/TILVORA.INI"));
    EXPECT_EQ(MemoTempFile, InstallDir + "Memo.tmp");
    EXPECT_EQ(MenuFile, InstallDir + "meniu.mnu");
    EXPECT_EQ(TestsDir, InstallDir + "Testai/");
    EXPECT_EQ(EvaluationDir, InstallDir + "Ivert/");
    EXPECT_EQ(TheoryDir, InstallDir + "Testai/Teorija/");
    EXPECT_EQ(MovableDir, InstallDir + "Testai/Nesioj/");
    EXPECT_EQ(UnderlineDir, InstallDir + "Testai/Isbrauk/");
    EXPECT_EQ(MovablePicturesDir, InstallDir + "Testai/Nesioj/PIESIN/");
    EXPECT_EQ(AboutPicturesDir, InstallDir + "Testai/Apie/");
    EXPECT_EQ(SimpleDir, InstallDir + "Testai/Papr/");
    // installDirOf keeps everything up to and including the last slash, so "/opt/x/Tilvora" gives
    // "/opt/x/".
    EXPECT_EQ(installDirOf(QStringLiteral("/opt/x/Tilvora")), QStringLiteral("/opt/x/"));
}

TEST(Konstant, GradeWords)
{
    EXPECT_EQ(gradeWord(3), QStringLiteral("BLOGAI."));
    EXPECT_EQ(gradeWord(5), QStringLiteral("VISAI PATENKINAMAI."));
    EXPECT_EQ(gradeWord(8), QStringLiteral("GERAI!"));
    EXPECT_EQ(gradeWord(10), QStringLiteral("PUIKU!"));
    // Marks 2 and 11 lie outside the covered marks and give an empty string.
    EXPECT_EQ(gradeWord(2), QString());
    EXPECT_EQ(gradeWord(11), QString());
}

class FindPathTest : public TempDirTest
{
};

TEST_F(FindPathTest, FindsFilesInstalledInAnotherLetterCase)
{
    writeBytes(path("testai/Nesioj/piesin/a.bmp"), "x");
    // The tree was created in lower case. Asking with the installed spelling returns the spelling
    // on disk, for a folder path too, with its trailing slash kept.
    EXPECT_EQ(findPath(dir() + "Testai/Nesioj/PIESIN/a.bmp"), dir() + "testai/Nesioj/piesin/a.bmp");
    EXPECT_EQ(findPath(dir() + "Testai/Nesioj/PIESIN/"), dir() + "testai/Nesioj/piesin/");
    // Nothing matches: the path as asked, so an error names it.
    EXPECT_EQ(findPath(dir() + "Testai/Nera/b.bmp"), dir() + "Testai/Nera/b.bmp");
}

TEST_F(FindPathTest, ListsFilesByPatternIgnoringCaseInNameOrder)
{
    for (const char *name : {"b.wav", "A.WAV", "c.Wav", "a.bmp", "B.WAV"})
        writeBytes(path(QStringLiteral("Ivert/7/") + name), "x");
    // Matching ignores case in both the pattern and the folder name, but the ordering does not:
    // "A.WAV" and "B.WAV" sort before "b.wav". A missing folder gives an empty list.
    EXPECT_EQ(listFiles(dir() + "Ivert/7/", "*.WAV"), (QStringList{"A.WAV", "B.WAV", "b.wav", "c.Wav"}));
    EXPECT_EQ(listFiles(dir() + "IVERT/7/", "*.bmp"), QStringList{"a.bmp"});
    EXPECT_TRUE(listFiles(dir() + "Ivert/9/", "*.bmp").isEmpty());
}
