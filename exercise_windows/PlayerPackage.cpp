/*
 * Builds the members of a course package that carries a web player: the player's page, script and
 * style from the installation, exercise pictures converted to PNG, sound files copied unchanged, a
 * script holding the course JSON and a media index, and a SCORM 1.2 manifest naming every file.
 * Collector gathers members and the paths it could not read; playerMembers() drives it folder by
 * folder and builds the media index from the names it returns; writeCoursePackageWithPlayer()
 * writes the package and turns the outcome into notes.
 */
#include "PlayerPackage.h"

#include "AppError.h"
#include "ExerciseTexts.h"
#include "Konstant.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

namespace {

// A name the package's member rules allow: letters, digits, "-", "_" and ".", in lower case.
QString memberName(const QString &fileName)
{
    // Lower-cased first, then each character other than an ASCII letter, digit or one of the three
    // allowed signs becomes "_": "Fonas 2.BMP" gives "fonas_2.bmp" and "Šuo.wav" gives "_uo.wav".
    QString name = fileName.toLower();
    for (QChar &c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('-') && c != QLatin1Char('_') &&
            c != QLatin1Char('.'))
            c = QLatin1Char('_');
    // A name never starts with a dot: ".wav" becomes "_.wav".
    if (name.startsWith(QLatin1Char('.')))
        name.prepend(QLatin1Char('_'));
    return name;
}

// JSON text as the inside of a single-quoted script string: its backslashes and quotes escaped. The
// JSON holds no raw line breaks (they are written as escapes).
QByteArray jsStringBody(const QByteArray &json)
{
    QByteArray out;
    out.reserve(json.size() + json.size() / 16);
    // Only backslash and single quote are escaped: {"t":"it's \"x\""} becomes {"t":"it\'s
    // \\"x\\""}, which the script's string literal turns back into the exact JSON text for
    // JSON.parse.
    for (const char c : json) {
        if (c == '\\' || c == '\'')
            out.append('\\');
        out.append(c);
    }
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable player file stops the whole package with an AppError, unlike unreadable media,
    // which is only listed as skipped.
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(ExerciseTexts::playerFileUnreadable(path, file.errorString()));
    return file.readAll();
}

class Collector
{
public:
    std::vector<PackageMember> members;
    QStringList skipped;

    // Every picture of the folder matching the pattern, as PNG under `to`; the names in order.
    QJsonArray pictures(const QString &folder, const QString &pattern, const QString &to)
    {
        QJsonArray names;
        for (const QString &file : listFiles(folder, pattern)) {
            // Each picture is named after its base name under the target folder with a .png
            // ending: "Fonas1.bmp" with "media/fonas/" becomes "media/fonas/fonas1.png".
            const QString name = picture(findPath(folder) + file, to + memberName(QFileInfo(file).completeBaseName()) +
                                                                      QStringLiteral(".png"));
            if (!name.isEmpty())
                names.append(name);
        }
        return names;
    }
    QString picture(const QString &path, const QString &name)
    {
        QImage image;
        // A picture that fails to load is listed as skipped and returns an empty name, which
        // pictures() leaves out of its array.
        if (!image.load(findPath(path))) {
            skipped << QDir::toNativeSeparators(findPath(path));
            return {};
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // The member is stored under PlayerFolder, while the returned name omits it; that name is
        // what goes into the media index.
        members.push_back({PlayerFolder + name, png, false});
        return name;
    }
    QJsonArray sounds(const QString &folder, const QString &to)
    {
        QJsonArray names;
        for (const QString &file : listFiles(folder, QStringLiteral("*.WAV"))) {
            QFile sound(findPath(folder) + file);
            if (!sound.open(QIODevice::ReadOnly)) {
                skipped << QDir::toNativeSeparators(sound.fileName());
                continue;
            }
            // Sounds keep their whole file name, extension included.
            const QString name = to + memberName(file);
            members.push_back({PlayerFolder + name, sound.readAll(), true});
            names.append(name);
        }
        return names;
    }
};

} // namespace

PlayerMembers playerMembers(const QByteArray &courseJson, const QString &title)
{
    PlayerMembers result;
    // All three bundle files must exist; if any is missing the result has no members and
    // playerInstalled stays false, so the package is written without a player.
    const QString web = findPath(InstallDir + WebPlayerFolderName + QLatin1Char('/'));
    const QStringList bundle{PlayerPageMember, QStringLiteral("tilvora.js"), QStringLiteral("tilvora.css")};
    for (const QString &file : bundle)
        if (!QFileInfo::exists(web + file))
            return result;
    result.playerInstalled = true;

    Collector c;
    QJsonObject media;
    QJsonObject grades;
    // One entry per grade from 3 to 10, keyed "3" to "10", each with the pictures and sounds of
    // that grade's folder under media/ivert/<grade>/.
    for (int grade = 3; grade <= 10; ++grade) {
        const QString folder = EvaluationDir + QString::number(grade) + QLatin1Char('/');
        const QString to = QStringLiteral("media/ivert/%1/").arg(grade);
        grades.insert(QString::number(grade),
                      QJsonObject{{QStringLiteral("pictures"), c.pictures(folder, QStringLiteral("*.bmp"), to)},
                                  {QStringLiteral("sounds"), c.sounds(folder, to)}});
    }
    media.insert(QStringLiteral("ivert"), grades);
    media.insert(QStringLiteral("knyga"),
                 c.picture(TheoryDir + QStringLiteral("Piesin/knyga.bmp"), QStringLiteral("media/teorija/knyga.png")));
    // (an empty name: the picture was missing; the page shows the window without it)
    media.insert(QStringLiteral("puslapis"),
                 c.sounds(TheoryDir + QStringLiteral("Garsai/"), QStringLiteral("media/teorija/")));
    media.insert(QStringLiteral("papr"),
                 c.picture(SimpleDir + QStringLiteral("FONAS.BMP"), QStringLiteral("media/papr/fonas.png")));
    media.insert(QStringLiteral("nesioj"),
                 c.pictures(MovablePicturesDir, QStringLiteral("*.BMP"), QStringLiteral("media/nesioj/")));
    media.insert(QStringLiteral("brauk"),
                 c.sounds(UnderlineDir + QStringLiteral("Garsai/BRAUK/"), QStringLiteral("media/brauk/")));
    media.insert(QStringLiteral("trint"),
                 c.sounds(UnderlineDir + QStringLiteral("Garsai/TRINT/"), QStringLiteral("media/trint/")));
    media.insert(QStringLiteral("fonas"),
                 c.pictures(TestsDir, QStringLiteral("Fonas*.bmp"), QStringLiteral("media/fonas/")));

    // The course for the page: a script, because a page opened from a folder (a file:// address) may not
    // read a file beside it, but may load a script. The JSON is given to JSON.parse as a text, which a
    // browser reads much faster than the same data written as a script's object.
    QByteArray script = "window.tilvoraKursas=JSON.parse('" + jsStringBody(courseJson) +
                        "');\nwindow.tilvoraMedia=" + QJsonDocument(media).toJson(QJsonDocument::Compact) + ";\n";
    c.members.push_back({PlayerFolder + QStringLiteral("kursas.js"), script, true});
    for (const QString &file : bundle) // the page beside kursas.json, the script and style in grotuvas/
        c.members.push_back({file == PlayerPageMember ? file : PlayerFolder + file, fileBytes(web + file), true});

    // The course JSON is not among the collected members, so it is named first by hand; the
    // manifest is added after this list and so does not list itself.
    QStringList files{CourseJsonMember};
    for (const PackageMember &m : c.members)
        files << m.name;
    c.members.push_back({PlayerManifestMember, scormManifest(title, files), true});
    result.members = std::move(c.members);
    result.skipped = c.skipped;
    return result;
}

QByteArray scormManifest(const QString &title, const QStringList &files)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("manifest"));
    // The identifier stays the same for the same course title, so a platform recognises a new version.
    const QByteArray hash = QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("tilvora-") + QString::fromLatin1(hash));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    w.writeDefaultNamespace(QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2"));
    w.writeNamespace(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("adlcp"));
    w.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    w.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("schemaLocation"),
                     QStringLiteral("http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd "
                                    "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd "
                                    "http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd"));
    w.writeStartElement(QStringLiteral("metadata"));
    w.writeTextElement(QStringLiteral("schema"), QStringLiteral("ADL SCORM"));
    w.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.2"));
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("organizations"));
    w.writeAttribute(QStringLiteral("default"), QStringLiteral("tilvora"));
    w.writeStartElement(QStringLiteral("organization"));
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("tilvora"));
    w.writeTextElement(QStringLiteral("title"), title);
    w.writeStartElement(QStringLiteral("item"));
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("kursas"));
    w.writeAttribute(QStringLiteral("identifierref"), QStringLiteral("grotuvas"));
    w.writeAttribute(QStringLiteral("isvisible"), QStringLiteral("true"));
    w.writeTextElement(QStringLiteral("title"), title);
    w.writeEndElement(); // item
    w.writeEndElement(); // organization
    w.writeEndElement(); // organizations
    w.writeStartElement(QStringLiteral("resources"));
    // The single resource is the player page, marked as a SCO, with every package file listed
    // under it.
    w.writeStartElement(QStringLiteral("resource"));
    w.writeAttribute(QStringLiteral("identifier"), QStringLiteral("grotuvas"));
    w.writeAttribute(QStringLiteral("type"), QStringLiteral("webcontent"));
    w.writeAttribute(QStringLiteral("http://www.adlnet.org/xsd/adlcp_rootv1p2"), QStringLiteral("scormtype"),
                     QStringLiteral("sco"));
    w.writeAttribute(QStringLiteral("href"), PlayerPageMember);
    for (const QString &file : files) {
        w.writeEmptyElement(QStringLiteral("file"));
        w.writeAttribute(QStringLiteral("href"), file);
    }
    w.writeEndElement(); // resource
    w.writeEndElement(); // resources
    w.writeEndElement(); // manifest
    w.writeEndDocument();
    return xml;
}

// The course JSON is built once and used both for the package and inside the player script; a
// missing player or skipped media come back as notes, and an empty list means neither happened.
QStringList writeCoursePackageWithPlayer(const QString &path, const CoursePackage &package)
{
    const QByteArray json = courseToJson(package);
    const PlayerMembers player = playerMembers(json, package.root.caption);
    writeCoursePackageJson(path, json, player.members);
    QStringList notes;
    if (!player.playerInstalled)
        notes << ExerciseTexts::PlayerNotInstalled;
    if (!player.skipped.isEmpty())
        notes << ExerciseTexts::playerMediaSkipped(player.skipped);
    return notes;
}
