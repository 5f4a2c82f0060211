/*
 * Converts a CoursePackage to and from kursas.json and keeps it in a zip archive, together with
 * the player's members. JsonWriter appends compact JSON straight into one buffer, and writeNode
 * and courseToJson walk the menu and the exercises, with each list line referring to its exercise
 * by its index in the exercises array. Reading opens the zip from memory, checks every member
 * name, and reads kursas.json up to its stated size. CourseReader then checks every key, type,
 * range, text and reference, and throws AppError naming the place of the first problem. Exercises
 * are read before the menu, because each line is checked against the kind of the exercise it
 * points to. countCourse counts catalogs, elements and exercises.
 */
#include "CoursePackage.h"

#include "AppError.h"
#include "DataMessages.h"
#include "Encoding.h"
#include "SafeWrite.h"
#include "Store.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <zip.h>

namespace {

using namespace DataMessages;

// ---- writing ------------------------------------------------------------------------------------

// kursas.json is written straight into one buffer: building a QJsonDocument of a large course first took
// several times longer than reading the course out of its tables. The output is what QJsonDocument's
// compact form gives for the same values (numbers as their shortest exact form, whole numbers without a
// decimal point, texts in UTF-8 with the escapes JSON requires), so reading and writing again gives the
// same bytes.
class JsonWriter
{
public:
    explicit JsonWriter(qsizetype expected) { m_out.reserve(expected); }

    // Moves the buffer out, leaving the writer empty.
    QByteArray take() { return std::move(m_out); }

    void open(char bracket)
    {
        comma();
        m_out.append(bracket);
        m_first = true;
    }
    void close(char bracket)
    {
        m_out.append(bracket);
        // After a container closes, the next sibling needs a comma.
        m_first = false;
    }
    void key(QLatin1StringView name)
    {
        comma();
        // The name is written without escaping, so it must not contain a quote, a backslash or a
        // control character.
        m_out.append('"').append(name.data(), name.size()).append("\":");
        m_first = true; // the value follows without a comma
    }
    void key(const QString &name)
    {
        comma();
        text(name);
        m_out.append(':');
        m_first = true;
    }
    void value(const QString &s)
    {
        comma();
        text(s);
    }
    void value(bool b)
    {
        comma();
        m_out.append(b ? "true" : "false");
    }
    void value(double d)
    {
        comma();
        // Whole numbers a double holds exactly are written as integers, everything else as the
        // shortest text that reads back as the same double; JSON has no infinity or NaN.
        if (!std::isfinite(d))
            m_out.append("null");
        else if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
            m_out.append(QByteArray::number(qint64(d)));
        else
            m_out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
    }
    void value(const QVariant &v)
    {
        switch (v.typeId()) {
        case QMetaType::QString:
            value(v.toString());
            break;
        case QMetaType::Bool:
            value(v.toBool());
            break;
        case QMetaType::UnknownType:
            comma();
            m_out.append("null");
            break;
        default:
            value(v.toDouble());
        }
    }
    template <typename T> void field(QLatin1StringView name, const T &v)
    {
        key(name);
        value(v);
    }

private:
    void comma()
    {
        // m_first is true only right after an open or a key, and that is the one place where no
        // comma belongs.
        if (!m_first)
            m_out.append(',');
        m_first = false;
    }
    void text(const QString &s)
    {
        m_out.append('"');
        const QByteArray utf8 = s.toUtf8();
        const char *p = utf8.constData(), *end = p + utf8.size(), *plain = p;
        for (; p != end; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            // Bytes from 0x80 up, which are the parts of UTF-8 sequences, pass through unchanged.
            // Only quote, backslash and control bytes are escaped, and each run of plain bytes
            // between them is copied at once.
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            m_out.append(plain, p - plain);
            plain = p + 1;
            switch (c) {
            case '"':
                m_out.append("\\\"");
                break;
            case '\\':
                m_out.append("\\\\");
                break;
            case '\n':
                m_out.append("\\n");
                break;
            case '\r':
                m_out.append("\\r");
                break;
            case '\t':
                m_out.append("\\t");
                break;
            case '\b':
                m_out.append("\\b");
                break;
            case '\f':
                m_out.append("\\f");
                break;
            default: {
                static const char hex[] = "0123456789abcdef";
                const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                m_out.append(escaped, sizeof escaped);
            }
            }
        }
        m_out.append(plain, end - plain);
        m_out.append('"');
    }

    QByteArray m_out;
    bool m_first = true;
};

void writeObject(JsonWriter &w, const QVariantMap &fields)
{
    w.open('{');
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // QVariantMap iterates in key order, so the fields come out sorted by name, and the key
        // text is escaped.
        w.key(it.key());
        w.value(it.value());
    }
    w.close('}');
}

void writeNode(JsonWriter &w, const PackageNode &node)
{
    w.open('{');
    w.field(QLatin1StringView("caption"), node.caption);
    if (node.element) {
        w.key(QLatin1StringView("element"));
        w.open('{');
        w.field(QLatin1StringView("hint"), node.hint);
        w.field(QLatin1StringView("visible"), node.visible);
        w.field(QLatin1StringView("available"), node.available);
        w.key(QLatin1StringView("exercises"));
        w.open('[');
        for (const PackageLine &line : node.lines) {
            w.open('{');
            w.field(QLatin1StringView("kind"), kindName(line.kind));
            if (line.exercise >= 0)
                w.field(QLatin1StringView("exercise"), double(line.exercise));
            else
                w.field(QLatin1StringView("missing"), true);
            w.close('}');
        }
        w.close(']');
        w.close('}');
    }
    // An empty children list is left out, which the reader takes as no children.
    if (!node.children.empty()) {
        w.key(QLatin1StringView("children"));
        w.open('[');
        for (const PackageNode &child : node.children)
            writeNode(w, child);
        w.close(']');
    }
    w.close('}');
}

// ---- reading ------------------------------------------------------------------------------------

// Reads kursas.json into values, checking every part; `where` names the part for messages.
class CourseReader
{
public:
    explicit CourseReader(const QString &shownName) : m_name(shownName) {}

    // Parses the whole document and returns the package, or throws AppError on the first problem
    // it finds.
    CoursePackage read(const QByteArray &json)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError)
            fail(packageJsonSyntax(error.errorString()));
        if (!doc.isObject())
            fail(packageForeignFormat());
        const QJsonObject top = doc.object();
        if (top.value(QStringLiteral("format")).toString() != CoursePackageFormat)
            fail(packageForeignFormat());
        const QJsonValue version = top.value(QStringLiteral("version"));
        if (!version.isDouble() || version.toDouble() != CoursePackageVersion)
            fail(packageNewerVersion(version.toInt()));
        onlyKeys(top, {"format", "version", "menu", "exercises"}, QStringLiteral("kursas.json"));

        CoursePackage package;
        const QJsonArray exercises = array(top, "exercises", QStringLiteral("kursas.json"));
        // The number of exercises is checked before any exercise is read.
        if (exercises.size() > MaxPackageExercises)
            fail(packageTooMany(QStringLiteral("pratimų %1").arg(exercises.size()), MaxPackageExercises));
        for (qsizetype i = 0; i < exercises.size(); ++i)
            package.exercises.push_back(readExercise(exercises[i], int(i)));
        // readNode checks line references against this list, so the exercises must be complete
        // before the menu is read.
        m_exercises = &package.exercises;
        package.root = readNode(top.value(QStringLiteral("menu")), QString(), 1);
        return package;
    }

private:
    [[noreturn]] void fail(const QString &why) const { throw AppError(packageRefused(m_name, why)); }
    [[noreturn]] void failAt(const QString &where, const QString &why) const
    {
        fail(packageProblem(where, why));
    }

    // Any key outside `keys` refuses the package, so an unknown key is never silently dropped.
    void onlyKeys(const QJsonObject &o, std::initializer_list<const char *> keys, const QString &where) const
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (const char *k : keys)
                known = known || it.key() == QLatin1String(k);
            if (!known)
                failAt(where, packageUnknownKey(it.key()));
        }
    }
    QJsonObject object(const QJsonValue &v, const QString &where) const
    {
        if (!v.isObject())
            failAt(where, packageForeignFormat());
        return v.toObject();
    }
    QJsonArray array(const QJsonObject &o, const char *key, const QString &where, bool required = true) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // An optional array may be absent, but if it is present it must be an array.
        if (v.isUndefined() && !required)
            return {};
        if (v.isUndefined())
            failAt(where, packageMissingKey(QLatin1String(key)));
        if (!v.isArray())
            failAt(where, packageWrongType(QLatin1String(key), QStringLiteral("sąrašas")));
        return v.toArray();
    }
    QString string(const QJsonObject &o, const char *key, const QString &where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            failAt(where, packageMissingKey(QLatin1String(key)));
        if (!v.isString())
            failAt(where, packageWrongType(QLatin1String(key), QStringLiteral("tekstas")));
        return v.toString();
    }
    bool boolean(const QJsonObject &o, const char *key, const QString &where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined())
            failAt(where, packageMissingKey(QLatin1String(key)));
        if (!v.isBool())
            failAt(where, packageWrongType(QLatin1String(key), QStringLiteral("true arba false")));
        return v.toBool();
    }
    ExerciseKind kind(const QJsonObject &o, const QString &where) const
    {
        const QString name = string(o, "kind", where);
        const auto k = kindFromName(name);
        if (!k)
            failAt(where, packageUnknownKind(name));
        return *k;
    }
    void checkText(const QString &field, const QString &text, int limit, const QString &where) const
    {
        // The length is counted in UTF-16 units. fitsWindows1257 gives back, through `bad`, a
        // character that the encoding cannot hold.
        if (text.size() > limit)
            failAt(where, packageTextTooLong(field, text.size(), limit));
        char32_t bad = 0;
        if (!fitsWindows1257(text, &bad))
            failAt(where, packageBadCharacter(field, bad));
    }

    // The fields of one record of `table`; the fields in `keys` are the record's place and are not taken.
    QVariantMap readFields(const QJsonValue &value, StoreTable table, const QStringList &keys,
                           const QString &where) const
    {
        const QJsonObject o = object(value, where);
        const TableDef &def = storeDefinition(table);
        const QStringList &sizes = sizeFields(table);
        QVariantMap fields;
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString key = it.key();
            const FieldDef *field = nullptr;
            // Fields listed in `keys` are never matched, so a package that carries a record's Id
            // or link field is refused as having an unknown field.
            for (const FieldDef &f : def.fields)
                if (f.name == key && !keys.contains(f.name))
                    field = &f;
            if (!field)
                failAt(where, packageUnknownField(key));
            const QJsonValue v = it.value();
            switch (field->type) {
            case FieldType::Number: {
                if (!v.isDouble())
                    failAt(where, packageWrongType(field->name, QStringLiteral("skaičius")));
                const double d = v.toDouble();
                // Later rules override earlier ones: size fields must not be negative, question
                // and answer numbers run from 1 to MaxId, and Movable's Tipas must be 1 or 2. A
                // value of 2.5, or a Tipas of 3, is refused.
                int min = -MaxStoredPixels, max = MaxStoredPixels;
                if (sizes.contains(field->name))
                    min = 0;
                if (field->name == QLatin1String("KlausimoID") || field->name == QLatin1String("AtsakymoID"))
                    min = 1, max = MaxId;
                if (table == StoreTable::Movable && field->name == QLatin1String("Tipas"))
                    min = 1, max = 2;
                if (!std::isfinite(d) || d != std::floor(d) || d < min || d > max)
                    failAt(where, packageNumberOutOfRange(field->name, d, min, max));
                fields.insert(field->name, d);
                break;
            }
            case FieldType::Boolean:
                if (!v.isBool())
                    failAt(where, packageWrongType(field->name, QStringLiteral("true arba false")));
                fields.insert(field->name, v.toBool());
                break;
            case FieldType::Text:
            case FieldType::Memo:
                if (!v.isString())
                    failAt(where, packageWrongType(field->name, QStringLiteral("tekstas")));
                checkText(field->name, v.toString(),
                          field->type == FieldType::Text ? field->size : MaxPackageMemoLength, where);
                fields.insert(field->name, v.toString());
                break;
            }
        }
        return fields;
    }

    // The size fields of a table, looked up once per table and read.
    const QStringList &sizeFields(StoreTable table) const
    {
        // The map is mutable so const readers can fill it, and each table's size fields are looked
        // up only once.
        auto it = m_sizes.find(table);
        if (it == m_sizes.end())
            it = m_sizes.emplace(table, storedSizeFields(table)).first;
        return it->second;
    }

    int requiredNumber(const QVariantMap &fields, const char *name, const QString &where) const
    {
        if (!fields.contains(QLatin1String(name)))
            failAt(where, packageMissingKey(QLatin1String(name)));
        // readFields has already checked that the value is a whole number within range, so the
        // cast loses nothing.
        return int(fields.value(QLatin1String(name)).toDouble());
    }

    PackageExercise readExercise(const QJsonValue &value, int index)
    {
        const QString where = packageExerciseAt(index);
        const QJsonObject o = object(value, where);
        onlyKeys(o, {"kind", "fields", "questions"}, where);
        PackageExercise e;
        e.kind = kind(o, where);
        const StoreTable table = exerciseStoreTable(e.kind);
        e.fields = readFields(o.value(QStringLiteral("fields")), table, storeDefinition(table).key, where);
        const QJsonArray questions = array(o, "questions", where, false);
        // Only a Simple exercise may have questions; an empty questions array is accepted for any
        // kind.
        if (e.kind != ExerciseKind::Simple && !questions.isEmpty())
            failAt(where, packageUnknownKey(QStringLiteral("questions")));
        if (questions.size() > MaxPackageQuestions)
            failAt(where,
                   packageTooMany(QStringLiteral("klausimų %1").arg(questions.size()), MaxPackageQuestions));
        std::set<int> questionNumbers;
        for (qsizetype q = 0; q < questions.size(); ++q) {
            const QString qWhere = packageQuestionAt(index, int(q));
            const QJsonObject qo = object(questions[q], qWhere);
            onlyKeys(qo, {"fields", "answers"}, qWhere);
            PackageQuestion question;
            question.fields = readFields(qo.value(QStringLiteral("fields")), StoreTable::SimpleQuestions,
                                         {QStringLiteral("TestoID")}, qWhere);
            const int number = requiredNumber(question.fields, "KlausimoID", qWhere);
            // KlausimoID must be unique within an exercise and AtsakymoID within a question. A
            // second 3 is refused with its place.
            if (!questionNumbers.insert(number).second)
                failAt(qWhere, packageDuplicateNumber(QStringLiteral("KlausimoID"), number));
            const QJsonArray answers = array(qo, "answers", qWhere, false);
            if (answers.size() > MaxPackageAnswers)
                failAt(qWhere,
                       packageTooMany(QStringLiteral("atsakymų %1").arg(answers.size()), MaxPackageAnswers));
            std::set<int> answerNumbers;
            for (qsizetype a = 0; a < answers.size(); ++a) {
                const QString aWhere = packageAnswerAt(index, int(q), int(a));
                QVariantMap answer =
                    readFields(answers[a], StoreTable::SimpleAnswers,
                               {QStringLiteral("TestoID"), QStringLiteral("KlausimoID")}, aWhere);
                const int answerNumber = requiredNumber(answer, "AtsakymoID", aWhere);
                if (!answerNumbers.insert(answerNumber).second)
                    failAt(aWhere, packageDuplicateNumber(QStringLiteral("AtsakymoID"), answerNumber));
                question.answers.push_back(std::move(answer));
            }
            e.questions.push_back(std::move(question));
        }
        return e;
    }

    PackageNode readNode(const QJsonValue &value, const QString &parentPath, int depth)
    {
        // The depth and the total node count, which is kept across the whole tree in m_nodes, are
        // checked before anything is read from the node.
        if (depth > MaxPackageDepth)
            fail(packageTooDeep(MaxPackageDepth));
        if (++m_nodes > MaxPackageNodes)
            fail(packageTooMany(QStringLiteral("meniu punktų"), MaxPackageNodes));
        // Before the caption is known, a problem in the top node is placed at "meniu".
        const QString here = parentPath.isEmpty() ? QStringLiteral("meniu") : parentPath;
        const QJsonObject o = object(value, here);
        onlyKeys(o, {"caption", "element", "children"}, here);
        PackageNode node;
        node.caption = string(o, "caption", here);
        const QString path =
            parentPath.isEmpty() ? node.caption : parentPath + QLatin1Char('/') + node.caption;
        const QString where = packageMenuAt(path);
        // A caption must be trimmed and not empty, and must contain no brackets, line breaks or
        // tabs; an element's tree line carries its Id in brackets after the caption.
        if (node.caption.trimmed().isEmpty() || node.caption != node.caption.trimmed() ||
            node.caption.contains(QLatin1Char('[')) || node.caption.contains(QLatin1Char(']')) ||
            node.caption.contains(QLatin1Char('\n')) || node.caption.contains(QLatin1Char('\r')) ||
            node.caption.contains(QLatin1Char('\t')))
            failAt(where, packageBadCaption(node.caption));
        checkText(QStringLiteral("caption"), node.caption, MaxMenuLineLength - 100, where);
        const QJsonValue element = o.value(QStringLiteral("element"));
        if (!element.isUndefined()) {
            const QJsonObject e = object(element, where);
            onlyKeys(e, {"hint", "visible", "available", "exercises"}, where);
            node.element = true;
            node.hint = string(e, "hint", where);
            checkText(QStringLiteral("hint"), node.hint, 255, where);
            node.visible = boolean(e, "visible", where);
            node.available = boolean(e, "available", where);
            const QJsonArray lines = array(e, "exercises", where);
            if (lines.size() > MaxPackageLines)
                failAt(where, packageTooMany(QStringLiteral("pratimų eilučių %1").arg(lines.size()),
                                             MaxPackageLines));
            for (const QJsonValue &lv : lines) {
                const QJsonObject l = object(lv, where);
                onlyKeys(l, {"kind", "exercise", "missing"}, where);
                PackageLine line;
                line.kind = kind(l, where);
                if (l.contains(QStringLiteral("missing"))) {
                    // "missing" must be exactly true and must not come together with "exercise".
                    if (l.value(QStringLiteral("missing")) != QJsonValue(true) ||
                        l.contains(QStringLiteral("exercise")))
                        failAt(where, packageWrongType(QStringLiteral("missing"), QStringLiteral("true")));
                } else {
                    const QJsonValue ref = l.value(QStringLiteral("exercise"));
                    const double d = ref.toDouble(-1);
                    const int index = int(d);
                    // The reference must be a whole-number index into the exercises, pointing at
                    // an exercise of the same kind. With three exercises, 2 is accepted and 3 is
                    // refused; a string is reported as -1. Clamping keeps the reported number
                    // within int.
                    if (!ref.isDouble() || d != std::floor(d) || d < 0 || d >= double(m_exercises->size()) ||
                        (*m_exercises)[size_t(index)].kind != line.kind)
                        failAt(where,
                               packageBadReference(ref.isDouble() ? int(std::clamp(d, -1.0, 1e9)) : -1));
                    line.exercise = index;
                }
                node.lines.push_back(line);
            }
        }
        for (const QJsonValue &child : array(o, "children", where, false))
            node.children.push_back(readNode(child, path, depth + 1));
        return node;
    }

    QString m_name;
    const std::vector<PackageExercise> *m_exercises = nullptr;
    int m_nodes = 0;
    mutable std::map<StoreTable, QStringList> m_sizes;
};

// ---- the zip ------------------------------------------------------------------------------------

struct ZipCloser
{
    // zip_discard closes the archive without writing anything.
    void operator()(zip_t *z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

QString zipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

bool badMemberPath(const QString &name)
{
    // Names that are absolute, contain a drive colon, or have a ".." part under either separator
    // are refused: "a/../b" fails.
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
        name.contains(QLatin1Char(':')))
        return true;
    for (const QString &part : name.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (part == QLatin1String(".."))
            return true;
    return false;
}

CoursePackage readFromZip(zip_t *z, const QString &shownName)
{
    // The lambda's return type lets each failure be written as `return fail(...)`, although it
    // always throws.
    const auto fail = [&](const QString &why) -> CoursePackage {
        throw AppError(packageRefused(shownName, why));
    };
    const zip_int64_t count = zip_get_num_entries(z, 0);
    zip_int64_t json = -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (badMemberPath(name))
            return fail(packageBadMemberPath(name));
        // Only the first member named like kursas.json is taken; any other member must pass the
        // player-name check, or the package is refused.
        if (name == CourseJsonMember && json < 0)
            json = i;
        else if (!isPlayerMemberName(name))
            return fail(packageUnknownMember(name));
    }
    if (json < 0)
        return fail(packageMissingJson());
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, zip_uint64_t(json), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return fail(packageJsonUnreadable(zipErrorText(zip_get_error(z))));
    // The size stated in the archive is checked before anything is unpacked.
    if (st.size > zip_uint64_t(MaxCourseJsonBytes))
        return fail(packageJsonTooBig(MaxCourseJsonBytes));
    zip_file_t *file = zip_fopen_index(z, zip_uint64_t(json), 0);
    if (!file)
        return fail(packageJsonUnreadable(zipErrorText(zip_get_error(z))));
    // Never more than the stated size is taken, whatever the compressed data would unpack to.
    QByteArray bytes(qsizetype(st.size) + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file, bytes.data() + got, zip_uint64_t(bytes.size() - got));
        if (n < 0) {
            const QString why = zipErrorText(zip_file_get_error(file));
            zip_fclose(file);
            return fail(packageJsonUnreadable(why));
        }
        if (n == 0)
            break;
        got += n;
    }
    zip_fclose(file);
    if (got != qint64(st.size))
        return fail(packageJsonUnreadable(QString()));
    bytes.truncate(got);
    return CourseReader(shownName).read(bytes);
}

} // namespace

QByteArray courseToJson(const CoursePackage &package)
{
    // The buffer is reserved at about 1 KB per exercise plus 4 KB, to limit how often it grows.
    JsonWriter w(qsizetype(package.exercises.size()) * 1024 + 4096);
    w.open('{');
    w.field(QLatin1StringView("format"), CoursePackageFormat);
    w.field(QLatin1StringView("version"), double(CoursePackageVersion));
    w.key(QLatin1StringView("menu"));
    writeNode(w, package.root);
    w.key(QLatin1StringView("exercises"));
    w.open('[');
    for (const PackageExercise &e : package.exercises) {
        w.open('{');
        w.field(QLatin1StringView("kind"), kindName(e.kind));
        w.key(QLatin1StringView("fields"));
        writeObject(w, e.fields);
        // The "questions" key is written for every Simple exercise, even with none, and "answers"
        // for every question.
        if (e.kind == ExerciseKind::Simple) {
            w.key(QLatin1StringView("questions"));
            w.open('[');
            for (const PackageQuestion &q : e.questions) {
                w.open('{');
                w.key(QLatin1StringView("fields"));
                writeObject(w, q.fields);
                w.key(QLatin1StringView("answers"));
                w.open('[');
                for (const QVariantMap &a : q.answers) {
                    writeObject(w, a);
                }
                w.close(']');
                w.close('}');
            }
            w.close(']');
        }
        w.close('}');
    }
    w.close(']');
    w.close('}');
    return w.take();
}

CoursePackage courseFromJson(const QByteArray &json, const QString &shownName)
{
    return CourseReader(shownName).read(json);
}

bool isPlayerMemberName(const QString &name)
{
    if (name == PlayerPageMember || name == PlayerManifestMember)
        return true;
    // grotuvas/ and below: plain names of letters, digits, "-", "_" and ".", no name of dots alone.
    static const QRegularExpression below(QStringLiteral("^grotuvas/([A-Za-z0-9_-][A-Za-z0-9._-]*/)*"
                                                         "[A-Za-z0-9_-][A-Za-z0-9._-]*$"));
    // Each segment has to start with a letter, a digit, "_" or "-", so "grotuvas/img/a.png" passes
    // while "grotuvas/.x" and "grotuvas/../x" do not. The whole name is limited to 200 characters.
    return name.size() <= 200 && below.match(name).hasMatch();
}

void writeCoursePackage(const QString &path, const CoursePackage &package,
                        const std::vector<PackageMember> &playerMembers)
{
    writeCoursePackageJson(path, courseToJson(package), playerMembers);
}

void writeCoursePackageJson(const QString &path, const QByteArray &json,
                            const std::vector<PackageMember> &playerMembers)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is built in a memory buffer and reaches the file only at the end, through
    // writeFileAtomically.
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target)
        throw AppError(packageNotWritten(path, zipErrorText(&error)));
    zip_t *z = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!z) {
        zip_source_free(target);
        throw AppError(packageNotWritten(path, zipErrorText(&error)));
    }
    // Without the extra reference, zip_close would free the buffer source along with the archive.
    zip_source_keep(target); // the archive's bytes are read from it after closing
    // kursas.json first, at the fastest deflate level: a course's text packs well at any level, and export
    // stays quick. The player's members after it; pictures already packed are stored as they are.
    const auto add = [&](const QString &name, const QByteArray &bytes, zip_int32_t method, zip_uint32_t level) {
        // zip_source_buffer with freep 0 does not copy the bytes, so `json` and the members' bytes
        // must stay alive until zip_close. They are references held for the whole call.
        zip_source_t *member = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index =
            member ? zip_file_add(z, name.toUtf8().constData(), member, ZIP_FL_ENC_UTF_8) : -1;
        // When zip_file_add fails, the source still belongs to the caller and is freed here.
        if (index < 0 && member)
            zip_source_free(member);
        return index >= 0 && zip_set_file_compression(z, zip_uint64_t(index), method, level) == 0;
    };
    bool added = add(CourseJsonMember, json, ZIP_CM_DEFLATE, 1);
    // The && stops at the first member that fails. Pictures are stored uncompressed, and other
    // members use deflate at level 6.
    for (const PackageMember &m : playerMembers)
        added = added && add(m.name, m.bytes, m.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, m.compress ? 6 : 0);
    if (!added) {
        const QString why = zipErrorText(zip_get_error(z));
        zip_discard(z);
        zip_source_free(target);
        throw AppError(packageNotWritten(path, why));
    }
    if (zip_close(z) != 0) {
        const QString why = zipErrorText(zip_get_error(z));
        zip_discard(z);
        zip_source_free(target);
        throw AppError(packageNotWritten(path, why));
    }
    QByteArray bytes;
    zip_stat_t st;
    if (zip_source_stat(target, &st) == 0 && zip_source_open(target) == 0) {
        bytes.resize(qsizetype(st.size));
        const zip_int64_t n = zip_source_read(target, bytes.data(), st.size);
        zip_source_close(target);
        // A short read clears the bytes, and the empty result is then reported as a failed write.
        if (n != zip_int64_t(st.size))
            bytes.clear();
    }
    zip_source_free(target);
    if (bytes.isEmpty())
        throw AppError(packageNotWritten(path, QString()));
    writeFileAtomically(path, bytes);
}

CoursePackage readCoursePackageBytes(const QByteArray &zipBytes, const QString &shownName)
{
    zip_error_t error;
    zip_error_init(&error);
    // The source reads zipBytes without copying them, so the bytes must outlive the archive, which
    // they do within this call.
    zip_source_t *source =
        zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &error);
    if (!source)
        throw AppError(packageRefused(shownName, packageNotZip(zipErrorText(&error))));
    // ZIP_CHECKCONS asks libzip to check that the archive is consistent. After a successful open
    // the archive owns the source, and ZipHandle discards both on return or on a throw.
    zip_t *raw = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!raw) {
        zip_source_free(source);
        throw AppError(packageRefused(shownName, packageNotZip(zipErrorText(&error))));
    }
    const ZipHandle z(raw);
    return readFromZip(z.get(), shownName);
}

CoursePackage readCoursePackage(const QString &path)
{
    requireRegularFileToRead(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(packageRefused(path, f.errorString()));
    // A package is read whole: a zip holds its directory at the end. Its size is bounded by what the
    // member may unpack to, with room for compression that grows a little.
    if (f.size() > MaxCourseJsonBytes + 1024 * 1024)
        throw AppError(packageRefused(path, packageJsonTooBig(MaxCourseJsonBytes)));
    return readCoursePackageBytes(f.readAll(), path);
}

namespace {
void countNode(const PackageNode &node, CourseCounts &counts)
{
    // The root is counted too, as a catalog or as an element.
    if (node.element)
        ++counts.elements;
    else
        ++counts.catalogs;
    for (const PackageNode &child : node.children)
        countNode(child, counts);
}
} // namespace

CourseCounts countCourse(const CoursePackage &package)
{
    CourseCounts counts;
    countNode(package.root, counts);
    // Every package exercise is counted here, even one that no line names; putCourse replaces this
    // count with the number actually added.
    counts.exercises = int(package.exercises.size());
    return counts;
}
