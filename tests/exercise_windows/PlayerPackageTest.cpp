// A course package carries the web player: the page, the script and style sheet, the course for the page,
// the pictures as PNG and the sounds, and a SCORM 1.2 manifest naming every file. The package still
// imports as before.
#include "AppError.h"
#include "Konstant.h"
#include "PlayerPackage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <zip.h>

namespace {

// Reads every member of a zip into memory, keyed by its stored name. std::map keeps the names
// sorted, and the expected name list below relies on that order. If the archive cannot be opened,
// the map comes back empty.
std::map<QString, QByteArray> zipMembers(const QString &path)
{
    std::map<QString, QByteArray> members;
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z)
        return members;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // st.size is the member's uncompressed size, so a single zip_fread fills the buffer.
        QByteArray bytes(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        members[QString::fromUtf8(st.name)] = bytes;
    }
    zip_close(z);
    return members;
}

// Creates missing parent folders first. An ASSERT failure inside this void helper returns only
// from the helper, not from the test.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Writes a real 4 × 3 BMP, so the package has a readable picture to store as PNG.
void writePicture(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(path, "BMP"));
}

// The caption holds '&', '<' and '>' for the manifest escaping check. The theory text holds single
// and double quotes, a backslash and a CRLF for the script escaping check.
CoursePackage smallCourse()
{
    CoursePackage p;
    p.root.caption = QStringLiteral("Gamta & <kita>");
    p.root.element = true;
    p.root.lines = {{ExerciseKind::Theory, 0}};
    p.exercises.push_back({ExerciseKind::Theory, {{"Teorija", "Medis 'ąžuolas' \\ \"beržas\"\r\nKlevas"}}, {}});
    return p;
}

class PlayerPackage : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        // InstallDir, with its trailing slash, is set before BuildPaths is called. Every file the
        // tests write then lies under this temporary folder, so each test decides which player and
        // media files the installation has.
        InstallDir = dir.path() + "/";
        BuildPaths();
    }
    QString path(const QString &name) const { return dir.path() + "/" + name; }
};

TEST_F(PlayerPackage, CarriesThePlayerThePicturesTheSoundsAndAManifest)
{
    writeFile(path("Grotuvas/index.html"), "<!DOCTYPE html>");
    writeFile(path("Grotuvas/tilvora.js"), "void 0;");
    writeFile(path("Grotuvas/tilvora.css"), "body{}");
    writePicture(path("Ivert/3/ivert3b.bmp"));
    writePicture(path("Ivert/3/IVERT3A.BMP"));
    writeFile(path("Ivert/3/garsas1.WAV"), "RIFF-garsas");
    writePicture(path("Testai/Papr/FONAS.BMP"));
    writeFile(path("Testai/Isbrauk/Garsai/BRAUK/BRAUK 1.WAV"), "RIFF-brauk");
    writeFile(path("Testai/Nesioj/PIESIN/FONAS1.BMP"), "ne paveikslėlis"); // unreadable: left out, listed

    const CoursePackage course = smallCourse();
    // The only note expected names the unreadable picture; that picture is left out of the
    // archive.
    const QStringList notes = writeCoursePackageWithPlayer(path("kursas.zip"), course);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains("FONAS1.BMP")) << notes[0].toStdString();

    const auto members = zipMembers(path("kursas.zip"));
    QStringList names;
    for (const auto &[name, bytes] : members)
        names << name;
    // The expected names show the mapping: names are lower-cased, a space becomes '_', a BMP
    // becomes a PNG, and 'Testai/…/BRAUK/BRAUK 1.WAV' becomes 'media/brauk/brauk_1.wav'. 'Ivert/3'
    // keeps its folder path.
    EXPECT_EQ(names, QStringList({"grotuvas/kursas.js", "grotuvas/media/brauk/brauk_1.wav",
                                  "grotuvas/media/ivert/3/garsas1.wav", "grotuvas/media/ivert/3/ivert3a.png",
                                  "grotuvas/media/ivert/3/ivert3b.png", "grotuvas/media/papr/fonas.png",
                                  "grotuvas/tilvora.css", "grotuvas/tilvora.js", "imsmanifest.xml", "index.html",
                                  "kursas.json"}));
    EXPECT_TRUE(members.at("grotuvas/media/papr/fonas.png").startsWith("\x89PNG"));
    EXPECT_EQ(members.at("grotuvas/media/brauk/brauk_1.wav"), "RIFF-brauk");
    EXPECT_EQ(members.at("index.html"), "<!DOCTYPE html>");
    // The course for the page is kursas.json itself, as a script text for JSON.parse (quotes and
    // backslashes escaped), and the media list in the desktop's folder order.
    const QByteArray script = members.at("grotuvas/kursas.js");
    const QByteArray opening = "window.tilvoraKursas=JSON.parse('", closing = "');\n";
    ASSERT_TRUE(script.startsWith(opening));
    const qsizetype end = script.indexOf(closing);
    QByteArray text = script.mid(opening.size(), end - opening.size());
    // The pattern matches a quote preceded by an even number of backslashes, that is, a quote left
    // unescaped.
    EXPECT_FALSE(QRegularExpression(R"((^|[^\\])(\\\\)*')").match(QString::fromUtf8(text)).hasMatch()); // no bare quote
    // Undoing the two escapes, quote and backslash, must give back kursas.json byte for byte.
    text.replace("\\'", "'").replace("\\\\", "\\");
    EXPECT_EQ(text, members.at("kursas.json"));
    EXPECT_TRUE(script.contains(R"("3":{"pictures":["media/ivert/3/ivert3a.png","media/ivert/3/ivert3b.png"],)"
                                R"("sounds":["media/ivert/3/garsas1.wav"]})"))
        << script.constData();
    // 'nesioj' is still listed, with an empty list, after its only picture was left out.
    EXPECT_TRUE(script.contains(R"("nesioj":[])"));
    // The manifest: SCORM 1.2, one SCO starting at index.html, every file of the package named, the title
    // escaped.
    const QByteArray manifest = members.at("imsmanifest.xml");
    EXPECT_TRUE(manifest.contains("<schemaversion>1.2</schemaversion>"));
    EXPECT_TRUE(manifest.contains(R"(adlcp:scormtype="sco" href="index.html")"));
    EXPECT_TRUE(manifest.contains("<title>Gamta &amp; &lt;kita&gt;</title>"));
    // Every member except the manifest itself must appear as a file entry.
    for (const QString &name : names)
        if (name != "imsmanifest.xml")
            EXPECT_TRUE(manifest.contains(QStringLiteral("<file href=\"%1\"/>").arg(name).toUtf8())) << name.toStdString();
    // And it imports as before.
    EXPECT_EQ(courseToJson(readCoursePackage(path("kursas.zip"))), courseToJson(course));
}

TEST_F(PlayerPackage, WithoutAPlayerInTheInstallationThePackageHoldsTheCourseAlone)
{
    // No Grotuvas folder exists in this installation, so the archive holds only kursas.json, and
    // one note reports the missing player.
    const QStringList notes = writeCoursePackageWithPlayer(path("kursas.zip"), smallCourse());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith("Naršyklės grotuvas šiame diegime nerastas"));
    const auto members = zipMembers(path("kursas.zip"));
    ASSERT_EQ(members.size(), size_t(1));
    EXPECT_EQ(members.begin()->first, "kursas.json");
}

} // namespace
