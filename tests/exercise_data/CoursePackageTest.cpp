// Course packages: a part of the menu with its exercises taken out of one installation's tables and put
// into another's, through the zip file, and the packages that are refused.
#include "AppError.h"
#include "CourseExchange.h"
#include "InstallationCheck.h"
#include "Konstant.h"
#include "Store.h"
#include "Table.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <zip.h>

namespace {

// The seven tables and the menu tree of an installation, in memory.
struct MemoryStore
{
    // Slot i holds the table of the i-th StoreTable in AllStoreTables. table() maps a StoreTable
    // to its slot, and store() passes the slots on in that order; allLines reads slot 0 as the
    // menu table.
    std::array<Table, 7> tables;
    // Items carry a level and a text; an element's text ends in its bracketed menu record Id, as
    // in "Gamta[00002]", while a catalog's text has none.
    std::vector<MenuTreeItem> tree;

    // Opens the tables in AllStoreTables order, so slot i matches the order that table() and
    // save() walk.
    MemoryStore()
    {
        size_t i = 0;
        for (StoreTable t : AllStoreTables)
            openEmptyStoreTable(tables[i++], t);
    }
    // A linear walk over AllStoreTables that counts slots; a value not in that list falls back to
    // slot 0.
    Table &table(StoreTable which)
    {
        size_t i = 0;
        for (StoreTable t : AllStoreTables) {
            if (t == which)
                return tables[i];
            ++i;
        }
        return tables[0];
    }
    // Appends one record, sets each named field through its index, then posts it, so every call
    // leaves exactly one new record.
    void add(StoreTable which, const QVariantMap &fields)
    {
        Table &t = table(which);
        t.append();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            t.setValue(t.field(it.key()), it.value());
        t.post();
    }
    // The seven tables go in slot order, followed by the menu tree.
    CourseStore store()
    {
        return {tables[0], tables[1], tables[2], tables[3], tables[4], tables[5], tables[6], tree};
    }
    // Every list line of every menu record, as "kind id".
    QStringList allLines() const
    {
        QStringList lines;
        const Table &menu = tables[0];
        // The Komandos field index is looked up once; the loop then reads that column of each
        // record by position.
        const int komandos = menu.field("Komandos");
        for (size_t r = 0; r < menu.allRecords().size(); ++r)
            for (const QString &line : listLines(menu.valueAt(r, komandos).toString()))
                lines << line;
        return lines;
    }
    // InstallDir is set and BuildPaths called before anything is saved, so the table files and
    // MenuFile resolve under dir. The Data folder is made first so the table saves have somewhere
    // to go.
    void save(const QString &dir)
    {
        InstallDir = dir;
        BuildPaths();
        QDir().mkpath(dir + "Data");
        size_t i = 0;
        for (StoreTable t : AllStoreTables)
            saveStoreTable(tables[i++], t);
        writeMenuFile(MenuFile, tree);
    }
};

// The trailing CRLF lets several lines be joined into one Komandos memo, which listLines later
// splits again.
QString line(int id, ExerciseKind kind)
{
    return formatListLine(id, kind) + "\r\n";
}

// A catalog with two elements: the first lists a theory text twice, a simple exercise and an underline
// exercise that is not there; the second a movable-words exercise. An element of its own after it.
void fillCourse(MemoryStore &s)
{
    // "Kalba" is a catalog at index 0 holding elements for menu records 1 and 2. "Kitas" is a
    // top-level element for record 3, outside the exported subtree.
    s.tree = {{1, "Kalba"}, {2, "Daiktavardis[00001]"}, {2, "Gamta[00002]"}, {1, "Kitas[00003]"}};
    // Record 1 lists theory 1 twice, simple exercise 1, and underline exercise 7, which has no
    // record in the Underline table.
    s.add(StoreTable::Menu,
          {{"Id", 1},
           {"Matomas", true},
           {"Pasiekiamas", true},
           {"Komandos", line(1, ExerciseKind::Theory) + line(1, ExerciseKind::Simple) +
                            line(1, ExerciseKind::Theory) + line(7, ExerciseKind::Underline)}});
    // Hidden (Matomas false) and given a hint, so the export test can check that both carry over
    // onto the second node.
    s.add(StoreTable::Menu, {{"Id", 2},
                             {"Hint", "Apie gamtą"},
                             {"Matomas", false},
                             {"Pasiekiamas", true},
                             {"Komandos", line(3, ExerciseKind::Movable)}});
    // Record 3 lists theory 2, so that text exists but is not reachable from "Kalba" and is never
    // exported.
    s.add(StoreTable::Menu, {{"Id", 3}, {"Komandos", line(2, ExerciseKind::Theory)}});
    s.add(StoreTable::Theory, {{"Id", 1}, {"Teorija", "Daiktavardis\r\n@Žodis# yra kalbos dalis."}});
    s.add(StoreTable::Theory, {{"Id", 2}, {"Teorija", "Kitas"}});
    // The window record is keyed by TestoId 1; the export test checks that this key is left out of
    // the package fields.
    s.add(StoreTable::SimpleWindows, {{"TestoId", 1}, {"LangCaption", "Testas"}, {"LangIlg", 600}});
    // Two questions of test 1, each with one answer. The second question's answer, "Čia", is what
    // the export test finds at questions[1].
    s.add(StoreTable::SimpleQuestions, {{"TestoID", 1}, {"KlausimoID", 1}, {"Klausimas", "Kas?"}, {"X", 21}});
    s.add(StoreTable::SimpleQuestions, {{"TestoID", 1}, {"KlausimoID", 2}, {"Klausimas", "Kur?"}});
    s.add(StoreTable::SimpleAnswers,
          {{"TestoID", 1}, {"KlausimoID", 1}, {"AtsakymoID", 1}, {"Atsakymas", "Taip"}, {"Teisingas", true}});
    s.add(StoreTable::SimpleAnswers,
          {{"TestoID", 1}, {"KlausimoID", 2}, {"AtsakymoID", 1}, {"Atsakymas", "Čia"}});
    // Movable exercise 3 is the only exercise of the "Gamta" element.
    s.add(StoreTable::Movable, {{"Id", 3},
                                {"Uzduotis", "Sudėliok"},
                                {"Sakiniai", "Ant @ guli"},
                                {"Zodziai", "stalo"},
                                {"Tipas", 2}});
}

// Builds a zip archive entirely in memory from (name, bytes) pairs. Names are stored as UTF-8, so
// cases can hold paths such as "../x" or "grotuvas/a b.exe" exactly as written.
QByteArray zipOf(const QList<std::pair<QString, QByteArray>> &members)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    // zip_close frees the archive's source. Keeping an extra reference leaves target alive, so the
    // finished archive can still be read back from it afterwards.
    zip_source_keep(target);
    for (const auto &[name, bytes] : members) {
        // With freep 0, libzip neither copies nor frees these bytes; it reads them at zip_close.
        // They stay valid because members outlives the whole call.
        zip_source_t *s = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(z, name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
    // The buffer source is reopened for reading; seeking to the end and telling gives the archive
    // size used to allocate out.
    zip_source_open(target);
    zip_source_seek(target, 0, SEEK_END);
    QByteArray out(qsizetype(zip_source_tell(target)), Qt::Uninitialized);
    zip_source_seek(target, 0, SEEK_SET);
    zip_source_read(target, out.data(), zip_uint64_t(out.size()));
    zip_source_close(target);
    zip_source_free(target);
    return out;
}

// Joins a version-1 package from raw JSON text without checking or escaping, so a case can place a
// broken menu or exercise list inside an otherwise valid top level.
QByteArray course(const QByteArray &menu, const QByteArray &exercises)
{
    return R"({"format":"tilvora-kursas","version":1,"menu":)" + menu + R"(,"exercises":)" + exercises + "}";
}

} // namespace

TEST(CourseExchange, ExportTakesTheSubtreeAndEveryListedExerciseOnce)
{
    MemoryStore s;
    fillCourse(s);
    // findMenuPath returns an index into s.tree, and "Kalba" is item 0; takeCourse exports that
    // item with everything nested under it.
    const CourseExport out = takeCourse(s.store(), findMenuPath(s.tree, "Kalba"));
    const CourseCounts counts = countCourse(out.package);
    // Kalba is the one catalog and its two children are the elements. The exercises are theory 1,
    // simple 1 and movable 3; underline 7 is missing.
    EXPECT_EQ(counts.catalogs, 1);
    EXPECT_EQ(counts.elements, 2);
    EXPECT_EQ(counts.exercises, 3); // the theory text listed twice is one exercise
    EXPECT_EQ(out.missing, QStringList{"Pratimas Nr. 7 (Pratimas su pabraukiamais/išbraukiamais žodžiais) "
                                       "nerastas, neeksportuotas."});
    const PackageNode &first = out.package.root.children.at(0);
    // Record 1 gives four lines. Each line's exercise is an index into package.exercises, and the
    // repeated theory text shares one index.
    ASSERT_EQ(first.lines.size(), 4u);
    EXPECT_EQ(first.lines[0].exercise, first.lines[2].exercise);
    EXPECT_EQ(first.lines[3].exercise, -1); // exported as a line that names nothing
    // The line's index picks the exported simple exercise, whose questions keep their answers
    // nested inside them.
    const PackageExercise &simple = out.package.exercises.at(size_t(first.lines[1].exercise));
    ASSERT_EQ(simple.questions.size(), 2u);
    EXPECT_EQ(simple.questions[1].answers.at(0).value("Atsakymas").toString(), QStringLiteral("Čia"));
    EXPECT_FALSE(simple.fields.contains("TestoId")); // Ids are not part of the exchange
    const PackageNode &second = out.package.root.children.at(1);
    EXPECT_EQ(second.hint, QStringLiteral("Apie gamtą"));
    EXPECT_FALSE(second.visible);
    EXPECT_EQ(courseCountsText(counts), QStringLiteral("1 katalogas, 2 elementai, 3 pratimai"));

    // A path segment that matches no child is an error naming the full path.
    EXPECT_APP_ERROR(findMenuPath(s.tree, "Kalba/Veiksmažodis"), "Meniu punkto „Kalba/Veiksmažodis“ nėra");
    // A second top-level "Kalba" makes the same path ambiguous, and the error gives the count of
    // matches.
    s.tree.push_back({1, "Kalba"});
    EXPECT_APP_ERROR(findMenuPath(s.tree, "Kalba"), "Meniu punktų „Kalba“ yra 2");
    // Segments match the element text without its bracketed Id, so "Gamta" finds "Gamta[00002]" at
    // tree index 2.
    EXPECT_EQ(findMenuPath(s.tree, "Kalba/Gamta"), 2);
}

class CoursePackageFiles : public TempDirTest
{
};

// Exported, written, read and imported into another installation, the part exports again as the same
// package; the imported exercises are whole, with Ids of the other installation.
TEST_F(CoursePackageFiles, RoundTripIntoAnotherInstallation)
{
    MemoryStore a;
    fillCourse(a);
    // Index 0 is "Kalba", as in the export test above.
    const CoursePackage original = takeCourse(a.store(), 0).package;
    writeCoursePackage(path("kalba.zip"), original);
    const CoursePackage read = readCoursePackage(path("kalba.zip"));
    // Comparing the JSON bytes covers every field the package carries, so writing and then reading
    // through the zip loses nothing.
    EXPECT_EQ(courseToJson(read), courseToJson(original));

    MemoryStore b; // another installation, whose Ids overlap the first one's
    // Only "Pradžia" is an element, bound to menu record 1; "Tuščias" is a catalog with no Id.
    b.tree = {{1, "Pradžia[00001]"}, {1, "Tuščias"}};
    // Record 1 lists theory 5, which has no record. New Ids must still stay clear of it, so a
    // listed Id counts as taken.
    b.add(StoreTable::Menu, {{"Id", 1}, {"Komandos", line(5, ExerciseKind::Theory)}});
    b.add(StoreTable::Theory, {{"Id", 1}, {"Teorija", "Sava"}});
    b.add(StoreTable::Theory, {{"Id", 3}, {"Teorija", "Sava trečia"}});
    // The course goes inside "Tuščias" at index 1. Its root lands right after it at index 2, one
    // level deeper.
    const CourseCounts added = putCourse(b.store(), read, findMenuPath(b.tree, "Tuščias"));
    EXPECT_EQ(added.exercises, 3);
    EXPECT_EQ(b.tree.at(1).text, QStringLiteral("Tuščias"));
    EXPECT_EQ(b.tree.at(2).text, QStringLiteral("Kalba"));
    EXPECT_EQ(b.tree.at(2).level, 2);
    EXPECT_EQ(b.tree.at(3).text, QStringLiteral("Daiktavardis[00002]")); // above the tree's and table's 1
    EXPECT_EQ(b.table(StoreTable::Theory).allRecords().size(), 3u);      // the shared text added once
    EXPECT_EQ(b.table(StoreTable::Theory).valueAt(2, 0).toInt(), 6);     // above 3 and above the listed 5
    // Exported again from its new place, the course yields the original bytes, so b's fresh Ids
    // never reach the package.
    EXPECT_EQ(courseToJson(takeCourse(b.store(), 2).package), courseToJson(original));
    EXPECT_EQ(b.table(StoreTable::Theory).valueAt(0, 1).toString(), QStringLiteral("Sava")); // untouched
}

// Imported into the installation it came from, everything is there twice and nothing collides: every
// tree element and list line has an Id of its own, and the installation check finds nothing wrong.
TEST_F(CoursePackageFiles, ImportIntoItselfTakesFreshIdsAndStaysClean)
{
    MemoryStore s;
    fillCourse(s);
    const QStringList linesBefore = s.allLines();
    // Exports "Kalba" and then imports it back into the same store.
    const CoursePackage package = takeCourse(s.store(), 0).package;
    // A target of -1 places the copy after the whole tree, which is why the new element Ids 4 and
    // 5 follow Kitas's 3 in tree order.
    putCourse(s.store(), package, -1);
    QStringList elementIds;
    for (const MenuTreeItem &item : s.tree)
        if (const QString part = splitNodeText(item.text).idPart; !part.isEmpty())
            elementIds << part;
    EXPECT_EQ(elementIds, (QStringList{"[00001]", "[00002]", "[00003]", "[00004]", "[00005]"}));
    // Before the import, records 1, 2 and 3 hold 4 + 1 + 1 = 6 lines. The copy adds the 5 lines of
    // records 1 and 2 but not Kitas's, giving 11 = 2 × 6 − 1.
    EXPECT_EQ(s.allLines().size(), 2 * linesBefore.size() - 1); // the other element was not in the package
    // The new elements' lines name exercises of their own: no line of theirs was there before.
    Table &menu = s.table(StoreTable::Menu);
    QStringList added;
    // Records 4 and 5 are the copies of records 1 and 2. findKey positions the table on each so
    // asText reads that record.
    for (int id : {4, 5}) {
        ASSERT_TRUE(menu.findKey({id}));
        added << listLines(menu.asText("Komandos"));
    }
    // Theory texts 1 and 2 exist, so the copy is 3, listed twice. Simple 1 becomes 2 and movable 3
    // becomes 4. The missing underline line gets 8, above the listed 7, even though neither has a
    // record.
    EXPECT_EQ(added, (QStringList{
                         formatListLine(3, ExerciseKind::Theory), formatListLine(2, ExerciseKind::Simple),
                         formatListLine(3, ExerciseKind::Theory), formatListLine(8, ExerciseKind::Underline),
                         formatListLine(4, ExerciseKind::Movable)}));
    for (const QString &l : added)
        EXPECT_FALSE(linesBefore.contains(l)) << l.toStdString();
    // Neither underline 7 nor 8 has a record, which is why the check below expects exactly two
    // findings.
    EXPECT_EQ(s.table(StoreTable::Underline).allRecords().size(), 0u);
    s.save(dir());
    const QStringList problems = checkInstallation(dir());
    for (const QString &p : problems) // the two missing underline exercises are the only findings
        EXPECT_TRUE(p.contains("nėra") || p.contains("nerastas")) << p.toStdString();
    EXPECT_EQ(problems.size(), 2);
}

// A package from another person is outside input: each damaged one is refused with a message that names
// the package and the problem.
TEST(CoursePackageRefusals, DamagedPackagesAreRefusedNamingTheProblem)
{
    MemoryStore s;
    fillCourse(s);
    // A valid package text. Most cases wrap a broken variant of it, or of the smaller pieces
    // below, in a zip.
    const QByteArray good = courseToJson(takeCourse(s.store(), 0).package);
    // Wraps JSON text as the archive's only member, kursas.json.
    const auto json = [](const QByteArray &j) { return zipOf({{"kursas.json", j}}); };
    const QByteArray theory = R"([{"kind":"Teorijos langas","fields":{"Teorija":"x"}}])";
    // A root element with one theory line pointing at exercise 0. The cases swap its Id, kind or
    // caption by plain text replacement.
    const QByteArray element = R"({"caption":"A","element":{"hint":"","visible":true,"available":true,)"
                               R"("exercises":[{"kind":"Teorijos langas","exercise":0}]}})";
    // The loop wraps 40 more catalogs around one leaf, giving 41 levels, which is refused as too
    // deep.
    QByteArray deep = R"({"caption":"A"})";
    for (int i = 0; i < 40; ++i)
        deep = R"({"caption":"A","children":[)" + deep + "]}";
    QByteArray many = "[";
    // The loop runs from 0 to MaxPackageExercises inclusive, so it writes one exercise more than
    // the limit. The message counts 20001 of them.
    for (int i = 0; i <= MaxPackageExercises; ++i)
        many += QByteArray(i ? "," : "") + R"({"kind":"Teorijos langas","fields":{}})";
    many += "]";
    // name labels the failure trace, zip is the package bytes, and says is a fragment the error
    // message must contain. The first case starts with the zip signature but is not an archive.
    const struct
    {
        const char *name;
        QByteArray zip;
        const char *says;
    } cases[] = {
        {"not a zip", "PK\x03\x04 tai ne archyvas", "tai ne zip failas arba jis sugadintas"},
        {"no kursas.json", zipOf({}), "jame nėra failo „kursas.json“"},
        {"unknown member", zipOf({{"kursas.json", good}, {"virusas.exe", "MZ"}}),
         "nežinomas failas „virusas.exe“"},
        {"player file with a name outside the rules", zipOf({{"kursas.json", good}, {"grotuvas/a b.exe", "MZ"}}),
         "nežinomas failas „grotuvas/a b.exe“"},
        {"player folder climbing out", zipOf({{"kursas.json", good}, {"grotuvas/../../x.js", "x"}}),
         "netinkamu keliu „grotuvas/../../x.js“"},
        {"parent path", zipOf({{"../kursas.json", good}}), "netinkamu keliu „../kursas.json“"},
        {"absolute path", zipOf({{"/etc/kursas.json", good}}), "netinkamu keliu „/etc/kursas.json“"},
        {"unpacks to gigabytes", zipOf({{"kursas.json", QByteArray(MaxCourseJsonBytes + 1, ' ')}}),
         "per didelis"},
        {"not JSON", json("{\"format\":"), "nėra taisyklingas JSON"},
        {"foreign JSON", json(R"({"fields":[],"records":[]})"), "nėra Tilvoros kurso aprašas"},
        {"newer version", json(R"({"format":"tilvora-kursas","version":2})"), "2 versijos formato"},
        {"unknown top member",
         json(R"({"format":"tilvora-kursas","version":1,"x":1,"menu":)" + element + R"(,"exercises":)" +
              theory + "}"),
         "nežinomas narys „x“"},
        {"unknown kind", json(course(element, R"([{"kind":"Žaidimas","fields":{}}])")),
         "nežinomas pratimo tipas „Žaidimas“"},
        {"unknown field", json(course(element, R"([{"kind":"Teorijos langas","fields":{"Id":4}}])")),
         "0 pratimas: tokio lauko „Id“ nėra"},
        {"text longer than its field",
         json(course(element, "[{\"kind\":\"Kilnojamų žodžių pratimas\",\"fields\":{\"Uzduotis\":\"" +
                                  QByteArray(300, 'a') + "\"}}]")),
         "lauko „Uzduotis“ tekstas per ilgas: 300 ženklų, telpa 255"},
        {"letter outside Windows-1257",
         json(course(element, R"([{"kind":"Teorijos langas","fields":{"Teorija":"Ж"}}])")), "(U+0416)"},
        {"size out of range",
         json(course(element, R"([{"kind":"Kilnojamų žodžių pratimas","fields":{"Ilgis":9000}}])")),
         "lauko „Ilgis“ reikšmė 9000 netinka"},
        {"fraction",
         json(course(element, R"([{"kind":"Kilnojamų žodžių pratimas","fields":{"Tipas":1.5}}])")),
         "lauko „Tipas“ reikšmė 1.5 netinka"},
        {"wrong type", json(course(element, R"([{"kind":"Teorijos langas","fields":{"Teorija":5}}])")),
         "narys „Teorija“ turi būti tekstas"},
        {"reference to nothing",
         json(course(QByteArray(element).replace("\"exercise\":0", "\"exercise\":5"), theory)),
         "nuoroda į pratimą 5"},
        {"reference of another kind",
         json(course(QByteArray(element).replace("Teorijos langas", "Paprastas pratimas"), theory)),
         "nuoroda į pratimą 0"},
        {"caption with a bracket", json(course(QByteArray(element).replace("\"A\"", "\"A[00001]\""), theory)),
         "pavadinimas „A[00001]“ netinkamas"},
        {"absurd depth", json(course(deep, "[]")), "meniu per gilus"},
        {"too many exercises", json(course(element, many)), "per daug: pratimų 20001"},
        {"repeated question number",
         json(course(R"({"caption":"A"})", R"([{"kind":"Paprastas pratimas","fields":{},"questions":[)"
                                           R"({"fields":{"KlausimoID":1}},{"fields":{"KlausimoID":1}}]}])")),
         "„KlausimoID“ 1 pasikartoja"},
    };
    // Each damaged package is checked twice: once for the general refusal that names the package,
    // and once for the message of its own problem.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_APP_ERROR(readCoursePackageBytes(c.zip, "svetimas.zip"),
                         "Kurso paketo „svetimas.zip“ importuoti negalima");
        // EXPECT_APP_ERROR takes one fragment per call, so the same bytes are read a second time
        // for the case's own fragment.
        EXPECT_APP_ERROR(readCoursePackageBytes(c.zip, "svetimas.zip"), c.says);
    }
    // The good one reads, also with the web player's files beside it (never opened).
    EXPECT_EQ(courseToJson(readCoursePackageBytes(json(good), "geras.zip")), good);
    // Player files at the top level and under grotuvas/ are allowed beside kursas.json, unlike
    // "grotuvas/a b.exe" or a ".." path among the cases.
    const QByteArray withPlayer = zipOf({{"index.html", "<!DOCTYPE html>"},
                                         {"imsmanifest.xml", "<manifest/>"},
                                         {"grotuvas/tilvora.js", "void 0;"},
                                         {"grotuvas/media/ivert/10/ivert10a.png", "\x89PNG"},
                                         {"kursas.json", good}});
    EXPECT_EQ(courseToJson(readCoursePackageBytes(withPlayer, "su-grotuvu.zip")), good);
}

// kursas.json is written by hand: texts with every character JSON must escape, and numbers, read back
// by Qt's own JSON reader as the same values, and the package reads back to the same bytes.
TEST(CoursePackageJson, EscapesAndNumbersReadBackAsWritten)
{
    const QString awkward = QStringLiteral("„Kabutės“ \"ir\" \\ kelias\r\neilutė\tskirtukas \x01\x1f ąčęėįšųūž");
    CoursePackage package;
    package.root.caption = QStringLiteral("Tema \"1\"");
    package.root.element = true;
    package.root.hint = awkward;
    package.root.lines = {{ExerciseKind::Movable, 0}, {ExerciseKind::Theory, -1}};
    package.exercises.push_back({ExerciseKind::Movable,
                                 {{"Uzduotis", "Sudėliok"},
                                  {"Sakiniai", awkward},
                                  {"Tipas", 2},
                                  {"Ilgis", 600.0},
                                  {"Aukstis", -0.0},
                                  {"LangIlgis", 7}},
                                 {}});
    // The package is built by hand so that the bytes below show exactly how each text and number
    // is written.
    const QByteArray json = courseToJson(package);
    QJsonParseError error;
    // Qt's parser is used independently of courseFromJson to show the hand-written text is
    // standard JSON.
    const QJsonObject top = QJsonDocument::fromJson(json, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    EXPECT_EQ(top["format"].toString(), "tilvora-kursas");
    EXPECT_EQ(top["version"].toInt(), 1);
    EXPECT_EQ(top["menu"]["caption"].toString(), "Tema \"1\"");
    EXPECT_EQ(top["menu"]["element"]["hint"].toString(), awkward);
    const QJsonObject fields = top["exercises"][0]["fields"].toObject();
    EXPECT_EQ(fields["Sakiniai"].toString(), awkward);
    // Tipas, given as the integer 2, reads back as the number 2.
    EXPECT_EQ(fields["Tipas"].toDouble(), 2);
    // The double 600.0 is written without a fraction, and the following comma shows it is not the
    // last field.
    EXPECT_TRUE(json.contains("\"Ilgis\":600,"));
    // Negative zero is written as plain 0, with no sign.
    EXPECT_TRUE(json.contains("\"Aukstis\":0,"));
    // The line whose exercise is -1 is written with "missing": true.
    EXPECT_TRUE(top["menu"]["element"]["exercises"][1]["missing"].toBool());
    // Parsing the text and writing it again reproduces the same bytes.
    EXPECT_EQ(courseToJson(courseFromJson(json, "x.zip")), json);
}
