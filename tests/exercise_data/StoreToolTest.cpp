// Runs the real tilvora-store executable, as a maintainer would.
#include "CoursePackage.h"
#include "Encoding.h"
#include "Table.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QProcess>
#include <sys/stat.h>

namespace {

// The exit code stays -1 unless the program exits normally, so a crash can never pass for the 0, 1
// or 2 that the tests expect.
struct ToolRun
{
    int exitCode = -1;
    QString out, err;
};

// Starts the program with args, writes input to its standard input and closes it, waits up to 60
// s, and returns the exit code with standard output and standard error decoded as UTF-8. program
// defaults to the store tool; one test passes the edit tool instead.
ToolRun tool(const QStringList &args, const QByteArray &input = {}, const QString &program = STORE_TOOL)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets a Qt program start with no display attached, as on a build
    // machine.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    p.write(input);
    // Closing the write channel sends end of input. A command that reads standard input to its
    // end, such as password, would otherwise wait until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// A definition of n number fields keyed on the first.
QString manyColumns(int n)
{
    // manyColumns(2) gives two number fields F0 and F1, key F0 and no records; the bad-input test
    // uses 2001 fields to go past the tool's field limit.
    QStringList fields;
    for (int i = 0; i < n; ++i)
        fields << QStringLiteral(R"({"name": "F%1", "type": "number"})").arg(i);
    return QStringLiteral(R"({"fields": [%1], "key": ["F0"], "records": []})").arg(fields.join(','));
}

const QStringList tableNames = {"Meniu", "Teorija", "TestPabr", "Nesioj", "TestLang", "PaprTest", "PaprAtsa"};

} // namespace

class StoreToolTest : public TempDirTest
{
protected:
    // Compiles the fixture installation: the seven tables from JSON, and a menu file.
    void makeInstallation(const QByteArray &menuFile)
    {
        // Data must exist before load writes into it, since a save into a missing folder fails.
        QDir().mkpath(path("Data"));
        for (const QString &name : tableNames) {
            const ToolRun r = tool({"load", QStringLiteral(FIXTURES_DIR "/install/%1.json").arg(name),
                                    path("Data/" + name + ".cds")});
            ASSERT_EQ(r.exitCode, 0) << name.toStdString() << ": " << r.err.toStdString();
        }
        // The menu bytes are written as given, so each test picks the encoding itself; the check
        // test passes Windows-1257 text with CRLF line ends.
        writeBytes(path("meniu.mnu"), menuFile);
    }
};

// A table goes JSON -> .cds -> dumped JSON -> .cds again, and both files must load to the same
// definition and records. The dump must also write non-ASCII text as plain UTF-8 and not as
// escapes.
TEST_F(StoreToolTest, LoadThenDumpGivesTheSameRecords)
{
    makeInstallation("");
    const ToolRun dumped = tool({"dump", path("Data/PaprAtsa.cds")});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    // The dump arrives on standard output; it is re-encoded as UTF-8 and fed back to load as a
    // file.
    writeBytes(path("again.json"), dumped.out.toUtf8());
    ASSERT_EQ(tool({"load", path("again.json"), path("again.cds")}).exitCode, 0);
    Table a("a"), b("b");
    a.load(path("Data/PaprAtsa.cds"));
    b.load(path("again.cds"));
    EXPECT_EQ(a.definition(), b.definition());
    EXPECT_EQ(a.allRecords(), b.allRecords());
    EXPECT_TRUE(dumped.out.contains(QStringLiteral("\"Atsakymas\": \"bėga\""))) << dumped.out.toStdString();

    Table menu("m");
    menu.load(path("Data/Meniu.cds"));
    // The memo text of the Meniu table must keep its CRLF line ends after being compiled from
    // JSON.
    EXPECT_TRUE(
        menu.asText("Komandos").startsWith("00001          Teorijos langas\r\n00001          Paprastas"));
}

TEST_F(StoreToolTest, BadInputGetsAMessageAndTouchesNoFile)
{
    makeInstallation("");
    const QByteArray before = readBytes(path("Data/Teorija.cds"));
    // head declares a number key Id and a text field T of size 3; each case appends its own
    // records array and closing brace. For example, "ilgas" has five letters and cannot fit into
    // T.
    const QString head =
        R"({"fields": [{"name": "Id", "type": "number"}, {"name": "T", "type": "text", "size": 3}],
                             "key": ["Id"], "records": )";
    // Every case loads into the existing Teorija.cds. The tool must exit non-zero, print the
    // expected message on standard error and leave the file byte for byte as before, whether the
    // fault is in the syntax, a value, the definition or a member name. The pair "T" and "t"
    // counts as one field given twice, because load matches field names in any letter case. The
    // last record case collides because two records both lack Id.
    struct Case
    {
        QString json;
        const char *message;
    } cases[] = {
        {"{ not json", "Netinkamas JSON"},
        {head + R"([{"Id": "vienas"}]})", "sveikasis skaičius"},
        {head + R"([{"Id": 1.5}]})", "sveikasis skaičius"},
        {head + R"([{"Id": 1, "T": 5}]})", "tekstas"},
        {head + R"([{"Id": 1, "T": "ilgas"}]})", "per ilgas"},
        {head + R"([{"Id": 1, "X": "?"}]})", "nežinomas laukas"},
        {head + R"([{"Id": 1}, {"Id": 1}]})", "jau yra"},
        {R"({"fields": [{"name": "Id", "type": "date"}], "key": ["Id"], "records": []})", "tipas"},
        {R"({"fields": [{"name": "Id", "type": "number"}], "key": ["Nr"], "records": []})", "Nr"},
        // A misspelled or mistyped member never empties the table.
        {R"({"fields": [{"name": "Id", "type": "number"}], "key": ["Id"], "Records": [{"Id": 1}]})",
         "nežinomas narys „Records“"},
        {R"({"fields": [{"name": "Id", "type": "number"}], "key": ["Id"], "records": {"Id": 1}})",
         "„records“ turi būti masyvas"},
        {R"({"fields": [{"name": "Id", "type": "number"}], "key": ["Id"]})", "nėra nario „records“"},
        {head + R"([{"Id": 1, "T": "a", "t": "b"}]})", "laukas „T“ nurodytas du kartus"},
        {head + R"([{"Id": 1, "T": "a", "T": "b"}]})", "narys „T“ pasikartoja"},
        {head + R"([{"Id": 1}, {}, {}]})", "Id = (tuščias)"},
        // Field names SQLite or the store could not keep.
        {R"({"fields": [{"name": "I\u0000d", "type": "number"}], "key": ["I\u0000d"], "records": []})",
         "valdymo ženklas"},
        {R"({"fields": [{"name": "I\nd", "type": "number"}], "key": ["I\nd"], "records": []})",
         "valdymo ženklas"},
        {R"({"fields": [{"name": "漢", "type": "number"}], "key": ["漢"], "records": []})", "Windows-1257"},
        {manyColumns(2001), "per daug laukų"},
    };
    // The same bad.json path is rewritten for each case, so each run sees only its own input.
    for (const Case &c : cases) {
        writeBytes(path("bad.json"), c.json.toUtf8());
        const ToolRun r = tool({"load", path("bad.json"), path("Data/Teorija.cds")});
        EXPECT_NE(r.exitCode, 0) << c.json.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message)))
            << r.err.toStdString() << " lacks " << c.message;
        EXPECT_EQ(readBytes(path("Data/Teorija.cds")), before);
    }
    // A missing input file is named in the message. An unknown command exits with 2, apart from
    // the 1 used for refused input.
    const ToolRun missing = tool({"dump", path("Data/Nera.cds")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains("Nera.cds"));
    EXPECT_EQ(tool({"frobnicate"}).exitCode, 2);
}

TEST_F(StoreToolTest, CheckReportsEveryProblemWithFileLineAndId)
{
    makeInstallation(encodeWindows1257("Lietuvių kalba\r\n\tLinksniai[00001]\r\n\tKlaidos[00002]\r\n"
                                       "\tNėra[00005]\r\n\t\t\tGilus[00001]\r\nNumeris[12]\r\n"));
    const ToolRun r = tool({"check", dir()});
    EXPECT_EQ(r.exitCode, 1);
    // SkipEmptyParts drops the empty piece after the last newline. The list is compared in order,
    // so menu problems must come first, by line, then the table problems.
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    const QStringList expected = {
        "meniu.mnu:4: Id 00005: meniu elemento „Nėra“ įrašo nėra faile Data/Meniu.cds.",
        "meniu.mnu:5: įtrauka 3, bet ankstesnės eilutės 1: netaisyklingas lizdas.",
        "meniu.mnu:6: elemento numeris turi būti [ir penki skaitmenys]: „Numeris[12]“.",
        "Data/Nesioj.cds: Id 00002: lauko Tipas reikšmė 3, turi būti 1 arba 2.",
        "Data/Meniu.cds: meniu įrašo 00002 pratimų sąrašo 2 eilutė: Id 00009: pratimo „Pratimas su "
        "pabraukiamais/išbraukiamais žodžiais“ nėra faile Data/TestPabr.cds.",
        "Data/Meniu.cds: meniu įrašo 00002 pratimų sąrašo 3 eilutė: Id 00001: nežinomas pratimo tipas "
        "„eorijos langas“.",
    };
    EXPECT_EQ(lines, expected) << r.out.toStdString();
}

TEST_F(StoreToolTest, CheckOfASoundInstallationIsClean)
{
    // Meniu record 2 and Nesioj record 2 are the sources of the table problems reported in the
    // test above. Once they are removed, check must print nothing and exit 0.
    makeInstallation("Kursas\r\n\tLinksniai[00001]\r\n");
    // Remove the faulty menu record and movable exercise from the fixture.
    for (const auto &[file, id] : {std::pair{"Meniu", 2}, {"Nesioj", 2}}) {
        Table t(file);
        t.load(path(QStringLiteral("Data/%1.cds").arg(file)));
        // findKey must succeed, so that remove() deletes that record and not whatever record
        // happened to be current.
        ASSERT_TRUE(t.findKey({id}));
        t.remove();
        t.save(path(QStringLiteral("Data/%1.cds").arg(file)));
    }
    const ToolRun r = tool({"check", dir()});
    EXPECT_EQ(r.out, QString());
    EXPECT_EQ(r.exitCode, 0);

    // Deleting one table file afterwards must turn the result back into exit 1, with a line naming
    // that file.
    QFile::remove(path("Data/TestLang.cds"));
    const ToolRun broken = tool({"check", dir()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.out.startsWith("Data/TestLang.cds: Nerandu lentelės failo"))
        << broken.out.toStdString();
}

TEST_F(StoreToolTest, CheckReportsUnderlineKindsThatAreNeitherWord)
{
    makeInstallation("Kursas\r\n\tLinksniai[00001]\r\n");
    Table t("TestPabr");
    t.load(path("Data/TestPabr.cds"));
    const QStringList kinds = {"Pabraukiami", "Išbraukiami", "Isbraukiami", ""};
    // Ids 20 to 23 get one kind each. 20 and 21 hold the two accepted words and must give no line;
    // 22 (without the diacritic) and 23 (empty) give one line each, with the Id padded to five
    // digits.
    for (int i = 0; i < kinds.size(); ++i) {
        t.append();
        t.setInteger("Id", 20 + i);
        t.setText("PabrIsbr", kinds[i]);
        t.post();
    }
    t.save(path("Data/TestPabr.cds"));
    const QStringList lines =
        tool({"check", dir()}).out.split('\n', Qt::SkipEmptyParts).filter("Data/TestPabr.cds: Id");
    EXPECT_EQ(lines,
              (QStringList{"Data/TestPabr.cds: Id 00022: lauko PabrIsbr reikšmė „Isbraukiami“, turi būti "
                           "„Pabraukiami“ arba „Išbraukiami“; žodžiai išbraukiami.",
                           "Data/TestPabr.cds: Id 00023: lauko PabrIsbr reikšmė „“, turi būti „Pabraukiami“ "
                           "arba „Išbraukiami“; žodžiai išbraukiami."}));
}

TEST_F(StoreToolTest, LoadTakesAFieldNamedInAnotherLetterCase)
{
    // The record's members "id" and "hint" are lowercase, yet must fill the fields Id and Hint.
    writeBytes(path("t.json"), R"({"fields": [{"name": "Id", "type": "number"},
        {"name": "Hint", "type": "text", "size": 20}], "key": ["Id"], "records": [{"id": 1, "hint": "Labas"}]})");
    const ToolRun r = tool({"load", path("t.json"), path("t.cds")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    Table t("t");
    t.load(path("t.cds"));
    ASSERT_TRUE(t.findKey({1}));
    EXPECT_EQ(t.asText("Hint"), "Labas");
}

TEST_F(StoreToolTest, WritersRefuseSpecialFilesAndTheirOwnInputAndFollowLinks)
{
    writeBytes(path("t.json"), R"({"fields": [{"name": "Id", "type": "number"}], "key": ["Id"],
        "records": [{"Id": 1}]})");
    writeBytes(path("tree.txt"), "Kursas\n\tA[00001]\n");
    writeBytes(path("help.txt"), "Pagalba\n");
    QDir().mkpath(path("aplankas"));
    // A named pipe opened for writing blocks until a reader appears, so only a refusal that
    // arrives within tool()'s wait can give exit code 1.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("vamzdis")).constData(), 0644), 0);
    const QStringList commands[] = {
        {"load", path("t.json")}, {"menu", path("tree.txt")}, {"text", path("help.txt")}};
    // Each writing command (load, menu, text) must refuse a folder and a pipe as output, and must
    // leave the folder in place.
    for (const QStringList &command : commands) {
        for (const QString &special : {path("aplankas"), path("vamzdis")}) {
            const ToolRun r = tool(command + QStringList{special});
            EXPECT_EQ(r.exitCode, 1) << command[0].toStdString();
            EXPECT_TRUE(r.err.contains("nėra paprastas failas")) << r.err.toStdString();
        }
        EXPECT_TRUE(QFileInfo(path("aplankas")).isDir());
        // command[1] is the command's own input, so here input and output are the same file.
        const ToolRun same = tool(command + QStringList{command[1]});
        EXPECT_EQ(same.exitCode, 1) << command[0].toStdString();
        EXPECT_TRUE(same.err.contains("ir skaitomas, ir rašomas")) << same.err.toStdString();

        // A link: the file it names is replaced, the link stays.
        const QString target = path("tikras-" + command[0]), link = path("nuoroda-" + command[0]);
        writeBytes(target, "senas");
        ASSERT_TRUE(QFile::link(target, link));
        const ToolRun linked = tool(command + QStringList{link});
        EXPECT_EQ(linked.exitCode, 0) << linked.err.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        // The link target must now hold new bytes, and reading through the link must give the same
        // bytes, so the write went through the link and did not replace it.
        EXPECT_NE(readBytes(target), "senas");
        EXPECT_EQ(readBytes(target), readBytes(link));
    }
}

// A password that could never be typed into the password field is refused, and the settings stay.
TEST_F(StoreToolTest, PasswordThatCannotBeTypedBackIsRefused)
{
    // Each bad password comes on standard input. The tool must exit 1 with the reason on standard
    // error, and TILVORA.INI must stay byte for byte as written here.
    writeBytes(path("TILVORA.INI"), "[Pasw]\r\nPasw=gonduvi\r\n");
    const struct
    {
        QByteArray input;
        const char *why;
    } cases[] = {
        {"\xff\xfeslaptas\n", "nėra UTF-8 tekstas"},
        {"slapt\xc4\n", "nėra UTF-8 tekstas"},
        {QByteArray(32768, 'a') + '\n', "ilgesnis nei 32767 ženklų"},
        {"\n", "tuščias"},
    };
    for (const auto &c : cases) {
        const ToolRun r = tool({"password", path("")}, c.input);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.why))) << r.err.toStdString();
        EXPECT_EQ(readBytes(path("TILVORA.INI")), "[Pasw]\r\nPasw=gonduvi\r\n");
    }
    // 32767 characters is the longest password accepted; one more, in the third case, is refused.
    EXPECT_EQ(tool({"password", path("")}, QByteArray(32767, 'a') + '\n').exitCode, 0);
}

// While another program holds an installation, no tool writes in it: each refuses and names the holder.
TEST_F(StoreToolTest, WritersRefuseAnInstallationAnotherProgramHolds)
{
    makeInstallation("Kursas\r\n");
    writeBytes(path("tree.txt"), "Kitas kursas\n");
    const QStringList files = {"Data/Teorija.cds", "meniu.mnu", "TILVORA.INI"};
    auto contents = [&] {
        QList<QByteArray> all;
        for (const QString &f : files)
            all << (QFileInfo::exists(path(f)) ? readBytes(path(f)) : QByteArray("<none>"));
        return all;
    };
    const QList<QByteArray> before = contents();
    QLockFile held(path("Data/.rimvela.lock"));
    // tryLock(0) returns at once; QLockFile records this process's id in the lock file, and each
    // refusal must show that id in its holder text.
    ASSERT_TRUE(held.tryLock(0));
    const QString holder =
        QStringLiteral("(procesas %1, kompiuteris ").arg(QCoreApplication::applicationPid());
    const struct
    {
        QStringList args;
        QByteArray input;
        QString program;
    } runs[] = {
        {{"load", FIXTURES_DIR "/install/Meniu.json", path("Data/Teorija.cds")}, {}, STORE_TOOL},
        {{"menu", path("tree.txt"), path("meniu.mnu")}, {}, STORE_TOOL},
        {{"password", path("")}, "naujas\n", STORE_TOOL},
        {{path(""), "teorija", "1"}, {}, EDIT_TOOL},
    };
    for (const auto &run : runs) {
        const ToolRun r = tool(run.args, run.input, run.program);
        EXPECT_EQ(r.exitCode, 1) << run.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("dabar dirba ")) && r.err.contains(holder))
            << r.err.toStdString();
    }
    EXPECT_EQ(contents(), before);
    held.unlock();
    const ToolRun r = tool({"menu", path("tree.txt"), path("meniu.mnu")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // After the lock is released the menu write succeeds, and the lock file it took for itself
    // must be gone afterwards.
    EXPECT_FALSE(QFileInfo::exists(path("Data/.rimvela.lock")));
}

TEST_F(StoreToolTest, MenuOutlineErrorsNameTheOutlinesOwnLines)
{
    writeBytes(path("tree.txt"), "Kursas\n\n\tA[00001]\n\n\n\t\t\t\tGilus[00002]\n");
    const ToolRun r = tool({"menu", path("tree.txt"), path("meniu.mnu")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(path("tree.txt") + ":6: Meniu failo 6 eilutė")) << r.err.toStdString();
    // A refused outline must not create meniu.mnu at all.
    EXPECT_FALSE(QFile::exists(path("meniu.mnu")));
}

// Export and import through the tool: the part of the menu goes to a package and into another folder under
// a catalog named by its path; a package that is refused, or a path that names nothing, changes no file.
TEST_F(StoreToolTest, ExportAndImportCoursePackages)
{
    // The course Kursas is exported from the first installation. The second installation shares
    // its tables but has another menu, and there the course is imported under the catalog Kitas.
    makeInstallation("Kursas\r\n\tLinksniai[00001]\r\n");
    const ToolRun exported = tool({"export", dir(), "Kursas", path("kursas.zip")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // This installation has no web player: the package holds the course alone, and the tool says so.
    EXPECT_EQ(exported.out, QStringLiteral("Naršyklės grotuvas šiame diegime nerastas: paketą galima importuoti, "
                                           "bet ne žaisti naršyklėje.\n"
                                           "Eksportuota: 1 katalogas, 1 elementas, 4 pratimai.\n"));

    QTemporaryDir other;
    const QString target = other.path() + QLatin1Char('/');
    QDir().mkpath(target + "Data");
    // The target gets copies of the same tables, so its Meniu table already holds the records the
    // imported item must avoid.
    for (const QString &name : tableNames)
        QFile::copy(path("Data/" + name + ".cds"), target + "Data/" + name + ".cds");
    writeBytes(target + "meniu.mnu", encodeWindows1257("Kitas\r\n\tSenas[00001]\r\n"));
    const auto files = [&] {
        QList<QByteArray> all;
        for (const QString &name : tableNames)
            all << readBytes(target + "Data/" + name + ".cds");
        all << readBytes(target + "meniu.mnu");
        return all;
    };
    const QList<QByteArray> before = files();
    writeBytes(path("blogas.zip"), "ne zip");
    // A file that is not a zip and a catalog path that names nothing must each exit 1 with a
    // message, and all eight target files must stay unchanged.
    for (const QStringList &args : {QStringList{"import", target, path("blogas.zip")},
                                    QStringList{"import", target, path("kursas.zip"), "Kitas/Nėra"}}) {
        const ToolRun refused = tool(args);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_FALSE(refused.err.isEmpty());
        EXPECT_EQ(files(), before);
    }
    // Both messages name the thing at fault: the package file, or the catalog path in quotation
    // marks.
    EXPECT_TRUE(tool({"import", target, path("blogas.zip")}).err.contains("blogas.zip"));
    EXPECT_TRUE(tool({"import", target, path("kursas.zip"), "Kitas/Nėra"}).err.contains("„Kitas/Nėra“"));

    const ToolRun imported = tool({"import", target, path("kursas.zip"), "Kitas"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, QStringLiteral("Importuota: 1 katalogas, 1 elementas, 4 pratimai.\n"));
    // The imported item is renumbered from 00001 to 00003, because the copied Meniu table already
    // uses 00001 and 00002. The course is added after the existing items of Kitas.
    EXPECT_EQ(decodeWindows1257(readBytes(target + "meniu.mnu")),
              QStringLiteral("Kitas\r\n\tSenas[00001]\r\n\tKursas\r\n\t\tLinksniai[00003]\r\n"));
    const ToolRun again = tool({"export", target, "Kitas/Kursas", path("vel.zip")});
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, exported.out);
    // Exporting the imported course again must give the same report and the same course JSON, so
    // import kept the whole content.
    EXPECT_EQ(courseToJson(readCoursePackage(path("vel.zip"))),
              courseToJson(readCoursePackage(path("kursas.zip"))));
}
