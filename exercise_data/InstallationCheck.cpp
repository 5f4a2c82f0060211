/*
 * Loads every store table of an installation folder, then runs a series of checks over those
 * tables and the menu file, each appending formatted problem lines to one shared list. loadTables
 * keeps only the tables that loaded and matched their definition. The later checks therefore look
 * tables up in the map and skip any that are absent, since that table's failure is already
 * reported. checkInstallation fixes the order: tables first, then the menu file against the menu
 * table, then exercise lists, mark kinds, sizes and stored values.
 */
#include "InstallationCheck.h"

#include "AppError.h"
#include "DataMessages.h"
#include "Encoding.h"
#include "Konstant.h"
#include "MenuFile.h"
#include "SafeWrite.h"
#include "Store.h"
#include "Table.h"

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Gives "file:line: text", or "file: text" when line is 0 or less; callers pass 0 for problems
// that concern a record or the whole file rather than one line.
QString problem(const QString &file, int line, const QString &what)
{
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what)
                    : QStringLiteral("%1: %2").arg(file, what);
}

// Pads to five digits with leading zeros, the width of the [nnnnn] part of a menu line, so 42
// gives 00042; a wider number is shown in full.
QString idText(int id)
{
    return QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
}

using Tables = std::map<StoreTable, std::unique_ptr<Table>>;

// Loads each table of AllStoreTables from the path findPath gives for its file name. A table that
// throws while loading or fails the definition check is reported without a line number and left
// out of the map.
Tables loadTables(const QString &dir, QStringList &problems)
{
    Tables tables;
    for (StoreTable which : AllStoreTables) {
        auto table = std::make_unique<Table>(storeFileName(which));
        const QString path = findPath(dir + storeFileName(which));
        try {
            table->load(path);
            const QString wrong = storeDefinitionProblem(*table, which, path);
            if (!wrong.isEmpty())
                throw AppError(wrong);
            // Reached only after both the load and the definition check succeed; on a throw the
            // unique_ptr frees the table.
            tables[which] = std::move(table);
        } catch (const AppError &e) {
            problems << problem(storeFileName(which), 0, e.message());
        }
    }
    return tables;
}

// menu is null when the menu table did not load; linked Ids are then checked only for being
// nonzero. Whole-file problems such as a missing final CR LF or a lone CR are reported without a
// line number and do not stop the per-line checks. Only a failure to reach or open the file ends
// the check early.
void checkMenuFile(const QString &dir, Table *menu, QStringList &problems)
{
    const QString name = QStringLiteral("meniu.mnu");
    QFile file(findPath(dir + name));
    try {
        // Any AppError from this check is reported once and ends the menu check, since there is
        // nothing to read.
        requireRegularFileToRead(file.fileName());
    } catch (const AppError &e) {
        problems << problem(name, 0, e.message());
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problems << problem(name, 0, QStringLiteral("negaliu atidaryti meniu failo."));
        return;
    }
    const QByteArray bytes = file.readAll();
    // An empty file passes; otherwise the bytes must end in CR LF, so a last line ending in LF
    // alone or with no terminator is reported.
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n"))
        problems << problem(name, 0, QStringLiteral("paskutinė eilutė nesibaigia CR LF."));
    static const QRegularExpression idPart(QStringLiteral("\\[\\d{5}\\]$"));
    if (hasLoneCarriageReturn(bytes))
        problems << problem(name, 0, QStringLiteral("eilutės baigiasi vien CR, turi baigtis CR LF."));
    const QList<QByteArray> raws = splitFileLines(bytes);
    // Starting at -1 lets the first line have depth 0 only: depth 1 there gives 1 > 0 and is
    // reported, with qMax showing the previous depth as 0.
    int previousDepth = -1;
    for (int n = 0; n < raws.size(); ++n) {
        const int lineNo = n + 1;
        // Each raw line is decoded on its own, so lineNo counts lines as splitFileLines cut them
        // from the bytes.
        const QString line = decodeWindows1257(raws[n]);
        if (line.isEmpty()) {
            problems << problem(name, lineNo, QStringLiteral("tuščia eilutė."));
            continue;
        }
        // Each of these per-line checks ends with continue, so a line gets at most one of these
        // reports and is not parsed.
        if (hasUndefinedMenuCharacter(line)) {
            problems << problem(name, lineNo,
                                QStringLiteral("baitas, kurio Windows-1257 koduotė neturi, arba valdymo "
                                               "ženklas: jo negalima parodyti ir įrašyti atgal."));
            continue;
        }
        if (std::all_of(line.begin(), line.end(),
                        [](QChar c) { return c == QLatin1Char('\t') || c == QLatin1Char(' '); })) {
            problems << problem(name, lineNo, QStringLiteral("tik tarpai ar tabuliacijos: tuščias punktas."));
            continue;
        }
        // The length is counted in characters of the decoded line.
        if (line.size() > MaxMenuLineLength) {
            problems << problem(name, lineNo,
                                QStringLiteral("eilutė per ilga: %1 ženklų, leidžiama ne daugiau kaip %2.")
                                    .arg(line.size())
                                    .arg(MaxMenuLineLength));
            continue;
        }
        const NodeLine node = ParseNodeLine(line);
        // Depth may rise by at most one per line, while any drop is allowed. Example: after depth
        // 1, a line of depth 3 gives 3 > 2 and is reported.
        if (node.depth > previousDepth + 1)
            problems << problem(
                name, lineNo,
                QStringLiteral("įtrauka %1, bet ankstesnės eilutės %2: netaisyklingas lizdas.")
                    .arg(node.depth)
                    .arg(qMax(previousDepth, 0)));
        // Taken even from a reported line, so one jump is reported once: a following line at the
        // same depth 3 gives 3 > 4, false.
        previousDepth = node.depth;
        // Such a line carries no Id, so none of the Id checks below apply to it.
        if (!node.text.endsWith(QLatin1Char(']')))
            continue; // a catalog
        // The pattern needs exactly five digits in brackets at the very end, as in "Caption
        // [00042]"; "[0042]" and "[000042]" fail.
        if (!idPart.match(node.text).hasMatch()) {
            problems << problem(
                name, lineNo,
                QStringLiteral("elemento numeris turi būti [ir penki skaitmenys]: „%1“.").arg(node.text));
            continue;
        }
        const NodeText parsed = ParseNodeText(node.text);
        // Id 0 marks an element linked to no record; the record lookup runs only when the menu
        // table loaded.
        if (parsed.id == 0)
            problems << problem(name, lineNo,
                                QStringLiteral("Id 00000: elementas nesusietas su meniu įrašu."));
        else if (menu && !menu->findKey({parsed.id}))
            problems << problem(name, lineNo,
                                QStringLiteral("Id %1: meniu elemento „%2“ įrašo nėra faile %3.")
                                    .arg(idText(parsed.id), parsed.caption, storeFileName(StoreTable::Menu)));
    }
}

// Walks each menu record and parses each line of its Komandos text as an exercise list line. The
// line's kind name must be known and its Id must exist in that kind's table. A Movable exercise
// must also have a Tipas of 1 or 2. These problems carry no file line number; the place is given
// as the menu record's Id and the list line, counted from 1.
void checkExerciseLists(Tables &tables, QStringList &problems)
{
    // Nothing can be checked without the menu table; its own load problem is already in the list.
    auto menuIt = tables.find(StoreTable::Menu);
    if (menuIt == tables.end())
        return;
    Table &menu = *menuIt->second;
    const QString menuFile = storeFileName(StoreTable::Menu);
    for (menu.first(); !menu.eof(); menu.next()) {
        const int menuId = menu.asInteger(QStringLiteral("Id"));
        const QStringList lines = listLines(menu.asText(QStringLiteral("Komandos")));
        for (int n = 0; n < lines.size(); ++n) {
            const ListLine line = ParseListLine(lines[n]);
            const QString where =
                QStringLiteral("meniu įrašo %1 pratimų sąrašo %2 eilutė").arg(idText(menuId)).arg(n + 1);
            const auto kind = kindFromName(line.kindName);
            // An unknown kind has no table to look in, so the line is reported and the remaining
            // checks are skipped.
            if (!kind) {
                problems << problem(menuFile, 0,
                                    QStringLiteral("%1: Id %2: nežinomas pratimo tipas „%3“.")
                                        .arg(where, idText(line.id), line.kindName));
                continue;
            }
            const StoreTable which = exerciseStoreTable(*kind);
            auto it = tables.find(which);
            if (it == tables.end())
                continue; // its table's own problem is reported already
            Table &exercises = *it->second;
            if (!exercises.findKey({line.id})) {
                problems << problem(menuFile, 0,
                                    QStringLiteral("%1: Id %2: pratimo „%3“ nėra faile %4.")
                                        .arg(where, idText(line.id), line.kindName, storeFileName(which)));
                continue;
            }
            // Only Movable exercises have a Tipas that is checked here; a bad value is reported
            // against the exercise's own file, not the menu file.
            if (*kind == ExerciseKind::Movable) {
                const int type = exercises.asInteger(QStringLiteral("Tipas"));
                if (type != 1 && type != 2)
                    problems << problem(storeFileName(which), 0,
                                        QStringLiteral("Id %1: lauko Tipas reikšmė %2, turi būti 1 arba 2.")
                                            .arg(idText(line.id))
                                            .arg(type));
            }
        }
    }
}

// An underline/strike-out exercise whose kind is neither word is struck out by both programs; a value
// that was meant as "Išbraukiami" or "Pabraukiami" and misspelt is worth a look.
void checkMarkKinds(const Tables &tables, QStringList &problems)
{
    // Skipped when the underline table did not load.
    const auto it = tables.find(StoreTable::Underline);
    if (it == tables.end())
        return;
    Table &table = *it->second;
    for (table.first(); !table.eof(); table.next()) {
        const QString kind = table.asText(QStringLiteral("PabrIsbr"));
        // The comparison is exact, so a value that differs only in letter case or by a trailing
        // space is also reported.
        if (kind != UnderlineMarkKind && kind != StrikeOutMarkKind)
            problems << problem(
                storeFileName(StoreTable::Underline), 0,
                QStringLiteral("Id %1: lauko PabrIsbr reikšmė „%2“, turi būti „%3“ arba „%4“; "
                               "žodžiai išbraukiami.")
                    .arg(idText(table.asInteger(QStringLiteral("Id"))), kind, UnderlineMarkKind,
                         StrikeOutMarkKind));
    }
}

// Sizes of windows and frames that no window can take (a negative size, millions of pixels): the
// programs keep them to 0 to 8000, so the exercise would not look as stored.
void checkSizes(const Tables &tables, QStringList &problems)
{
    // For each loaded table, storedSizeFields names the fields that hold sizes. A named field the
    // table lacks is skipped.
    for (const auto &[which, table] : tables) {
        const TableDef &def = table->definition();
        for (const QString &name : storedSizeFields(which)) {
            const int f = table->fieldIndex(name);
            if (f < 0)
                continue;
            for (size_t r = 0; r < table->allRecords().size(); ++r) {
                // Only double values are range-checked; a value of any other kind in the field
                // passes.
                const double *d = std::get_if<double>(&table->allRecords()[r][size_t(f)]);
                // Both bounds are inclusive, so 0 and MaxStoredPixels themselves pass.
                if (d && (*d < 0 || *d > MaxStoredPixels))
                    problems << problem(storeFileName(which), 0,
                                        QStringLiteral("%1 įrašas (%2), laukas „%3“: dydis %4 netinka, "
                                                       "turi būti nuo 0 iki %5.")
                                            .arg(r + 1)
                                            .arg(describeKey(def, table->allRecords()[r]), name,
                                                 fieldValueText(table->allRecords()[r][size_t(f)]))
                                            .arg(MaxStoredPixels));
            }
        }
    }
}

// Values the store's data model forbids but a file changed by other tools may hold: they load, yet a
// writer would refuse them, so they are listed with their record and field.
void checkValues(const Tables &tables, QStringList &problems)
{
    // Goes through every field of every record of each loaded table and gives each field at most
    // one report.
    for (const auto &[which, table] : tables) {
        const TableDef &def = table->definition();
        const std::vector<Record> &records = table->allRecords();
        for (size_t r = 0; r < records.size(); ++r) {
            for (int f = 0; f < def.fields.size(); ++f) {
                const FieldDef &field = def.fields[f];
                const FieldValue &v = records[r][size_t(f)];
                QString what;
                if (const double *d = std::get_if<double>(&v)) {
                    // A number with a fractional part is reported, e.g. 2.5, whose floor 2 differs
                    // from it.
                    if (*d != std::floor(*d))
                        what = QStringLiteral("skaičius %1 nėra sveikasis.").arg(fieldValueText(v));
                } else if (const QByteArray *t = std::get_if<QByteArray>(&v)) {
                    // Byte values are read as UTF-8, and their lengths and characters are judged
                    // on the resulting QString.
                    const QString text = QString::fromUtf8(*t);
                    char32_t bad = 0;
                    // Only Text fields have a length limit, checked first. Example: field.size 10
                    // and 12 characters are reported as too long. The code page is checked only
                    // when the length passes, or when the field is not Text.
                    if (field.type == FieldType::Text && text.size() > field.size)
                        what = QStringLiteral("tekstas per ilgas: %1 ženklų, telpa %2.")
                                   .arg(text.size())
                                   .arg(field.size);
                    else if (!fitsWindows1257(text, &bad))
                        what = QStringLiteral("ženklo „%1“ (U+%2) negalima užrašyti Windows-1257 koduote.")
                                   .arg(characterText(bad), DataMessages::codePoint(bad));
                }
                if (!what.isEmpty())
                    problems << problem(storeFileName(which), 0,
                                        QStringLiteral("%1 įrašas (%2), laukas „%3“: %4")
                                            .arg(r + 1)
                                            .arg(describeKey(def, records[r]), field.name, what));
            }
        }
    }
}

} // namespace

// A trailing slash lets file names be appended directly. Problems appear in the order of the
// checks below, and an empty list means none were found.
QStringList checkInstallation(const QString &installDir)
{
    QString dir = installDir;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    QStringList problems;
    Tables tables = loadTables(dir, problems);
    auto menu = tables.find(StoreTable::Menu);
    // The menu file check receives the loaded menu table, or null when it did not load.
    checkMenuFile(dir, menu == tables.end() ? nullptr : menu->second.get(), problems);
    checkExerciseLists(tables, problems);
    checkMarkKinds(tables, problems);
    checkSizes(tables, problems);
    checkValues(tables, problems);
    return problems;
}
