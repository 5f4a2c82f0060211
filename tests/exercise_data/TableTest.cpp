/*
 * Exercises Table in memory, apart from files: records are kept sorted by key with one current
 * record, and append or edit open a pending record. post checks it, cancel drops it, and moving
 * elsewhere commits it. Setters check each value against its field type and size; changeCount
 * grows only on real changes; signals report moves, field edits and state changes.
 * MasterDetailTest links three store tables with setMaster, so each detail shows only the records
 * matching its master's current record and fills the link fields on append.
 */
#include "Table.h"
#include "AppError.h"
#include "Store.h"
#include "TestSupport.h"

namespace {

// A number key, a text field of at most 10 characters, a memo and a boolean. The size limit is
// what the refusal test relies on.
TableDef peopleDef()
{
    return {{{"Id", FieldType::Number, 0},
             {"Vardas", FieldType::Text, 10},
             {"Pastaba", FieldType::Memo, 0},
             {"Aktyvus", FieldType::Boolean, 0}},
            {"Id"}};
}

// Vardas is set only when a name is given, so calls without one leave it empty.
void add(Table &t, int id, const QString &name = QString())
{
    t.append();
    t.setInteger("Id", id);
    if (!name.isEmpty())
        t.setText("Vardas", name);
    t.post();
}

// Walks from first to eof, so the table is left at eof and the current record moves.
QList<int> ids(Table &t, const QString &field = "Id")
{
    QList<int> out;
    for (t.first(); !t.eof(); t.next())
        out << t.asInteger(field);
    return out;
}

} // namespace

TEST(Table, RecordsStayInKeyOrderAndNavigationStopsAtTheEnds)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    for (int id : {5, 1, 3})
        add(t, id);
    // After a post the posted record is current, even though key 3 now sits between 1 and 5.
    EXPECT_EQ(t.asInteger("Id"), 3); // a posted record becomes current
    EXPECT_EQ(ids(t), (QList<int>{1, 3, 5}));
    EXPECT_TRUE(t.eof());
    t.last();
    // next() at the last record returns false and stays on 5, and prior() at the first behaves the
    // same way.
    EXPECT_FALSE(t.next());
    EXPECT_EQ(t.asInteger("Id"), 5);
    t.first();
    EXPECT_TRUE(t.bof());
    EXPECT_FALSE(t.prior());
    EXPECT_EQ(t.recordCount(), 3);
}

TEST(Table, KeyLookupFindsByValueOrTextAndStaysPutWhenNotFound)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    for (int id : {4, 12, 30})
        add(t, id);
    // With keys 4, 12 and 30, key 12 sits at recNo 1. A failed lookup, even with text that is not
    // a number, leaves 12 current, and text "00030" is matched as the number 30.
    ASSERT_TRUE(t.findKey({12}));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_FALSE(t.findKey({13}));
    EXPECT_FALSE(t.findKey({QStringLiteral("x")}));
    EXPECT_EQ(t.asInteger("Id"), 12);
    EXPECT_TRUE(t.findKey({QStringLiteral("00030")}));
    EXPECT_EQ(t.asInteger("Id"), 30);
}

TEST(Table, EmptyFieldsReadAsZeroEmptyTextAndFalse)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    // With no record at all, reading gives 0 and not an error.
    EXPECT_EQ(t.asInteger("Id"), 0); // no record at all
    add(t, 1);
    EXPECT_TRUE(t.isNull("Vardas"));
    EXPECT_EQ(t.asText("Vardas"), QString());
    EXPECT_EQ(t.asText("Pastaba"), QString());
    EXPECT_FALSE(t.asBool("Aktyvus"));
    t.edit();
    // 2.6 is stored as given and reads back as 3 through asInteger. Setting empty text makes the
    // field empty again.
    t.setNumber("Id", 2.6);
    EXPECT_EQ(t.asInteger("Id"), 3); // numbers read as integers by rounding
    t.setText("Vardas", "");
    EXPECT_TRUE(t.isNull("Vardas"));
}

TEST(Table, ValuesThatDoNotFitAreRefusedNotCut)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    t.append();
    // "Bartolomėjus" has 12 characters against a limit of 10. The memo refusal quotes the
    // character that cannot be stored. Text given to a number field must parse as a number and to
    // a boolean field as a truth word, while " 12 " and "taip" are accepted.
    EXPECT_APP_ERROR(t.setText("Vardas", "Bartolomėjus"), "per ilgas");
    EXPECT_APP_ERROR(t.setText("Pastaba", QStringLiteral("日本")), "日");
    EXPECT_APP_ERROR(t.setText("Id", "dvylika"), "nėra skaičius");
    EXPECT_APP_ERROR(t.setText("Aktyvus", "gal"), "loginė");
    t.setText("Id", " 12 ");
    t.setText("Vardas", "Jonas");
    t.setText("Aktyvus", "taip");
    t.post();
    EXPECT_EQ(t.asInteger("Id"), 12);
    EXPECT_EQ(t.asText("Vardas"), QStringLiteral("Jonas"));
    EXPECT_TRUE(t.asBool("Aktyvus"));
    // After post the table is back in Browse, so setters refuse until edit or append.
    EXPECT_APP_ERROR(t.setText("Vardas", "Petras"), "neredaguojamas"); // not in edit state
}

TEST(Table, DuplicateKeyIsRefusedAndThePendingRecordDropped)
{
    Table t("Meniu");
    t.setDefinition(peopleDef());
    t.open();
    add(t, 1, "Ona");
    add(t, 2, "Jonas");
    t.append();
    t.setInteger("Id", 1);
    t.setText("Vardas", "Kitas");
    // A failed post of a new record drops it and returns to Browse, so the count stays at 2.
    EXPECT_APP_ERROR(t.post(), "jau yra");
    EXPECT_EQ(t.state(), Table::State::Browse);
    EXPECT_EQ(t.recordCount(), 2);
    // Editing a key onto an existing one: refused, the record keeps its old key and text.
    t.findKey({2});
    t.edit();
    t.setInteger("Id", 1);
    // A refused key edit keeps both the old key and the old text of the record.
    EXPECT_APP_ERROR(t.post(), "jau yra");
    EXPECT_EQ(ids(t), (QList<int>{1, 2}));
    t.findKey({2});
    EXPECT_EQ(t.asText("Vardas"), QStringLiteral("Jonas"));
}

TEST(Table, EditingTheKeyMovesTheRecordAndMovingAwayCommits)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    for (int id : {1, 2, 3})
        add(t, id);
    t.first();
    t.edit();
    t.setInteger("Id", 9);
    // Keys 1, 2, 3 become 2, 3, 9, so the edited record moves to the end, at recNo 2.
    t.post();
    EXPECT_EQ(t.asInteger("Id"), 9);
    EXPECT_EQ(t.recNo(), 2);
    t.first();
    t.edit();
    t.setText("Vardas", "Rūta");
    // next() posts the pending edit before it moves. cancel() further down restores the value from
    // the last post.
    t.next(); // commits the pending change
    EXPECT_EQ(t.state(), Table::State::Browse);
    t.first();
    EXPECT_EQ(t.asText("Vardas"), QStringLiteral("Rūta"));
    t.edit();
    t.setText("Vardas", "Atšaukta");
    t.cancel();
    EXPECT_EQ(t.asText("Vardas"), QStringLiteral("Rūta"));
}

TEST(Table, RemoveMakesTheNextRecordCurrentOrTheNewLast)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    for (int id : {1, 2, 3})
        add(t, id);
    t.findKey({2});
    // After removing 2 the next record, 3, becomes current. Removing 3, the last record, makes the
    // new last, 1, current. Once the table is empty there is no current record, and remove()
    // throws.
    t.remove();
    EXPECT_EQ(t.asInteger("Id"), 3);
    t.remove();
    EXPECT_EQ(t.asInteger("Id"), 1);
    t.remove();
    EXPECT_TRUE(t.isEmpty());
    EXPECT_FALSE(t.hasCurrent());
    EXPECT_APP_ERROR(t.remove(), "nėra aktyvaus");
}

TEST(Table, ChangeCountGrowsWithEveryChangeOfTheRecordsOnly)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    add(t, 1);
    add(t, 2);
    quint64 count = t.changeCount();
    // Reports whether the count grew since the last call, then takes the current count as the new
    // baseline.
    auto changed = [&] {
        const bool grew = t.changeCount() > count;
        count = t.changeCount();
        return grew;
    };
    // Moving, finding, an edit given up and a refused duplicate change nothing.
    t.first();
    t.next();
    t.findKey({1});
    t.edit();
    t.setText("Vardas", "Ona");
    t.cancel();
    t.append();
    t.setInteger("Id", 2);
    EXPECT_THROW(t.post(), AppError);
    // Moves, a lookup, a cancelled edit and a refused duplicate post together must leave the count
    // where it was.
    EXPECT_FALSE(changed());
    // Every change of the records counts.
    t.findKey({1});
    t.edit();
    t.setText("Vardas", "Ona");
    t.post();
    EXPECT_TRUE(changed());
    add(t, 3);
    EXPECT_TRUE(changed());
    t.remove();
    EXPECT_TRUE(changed());
    // Replacing all records and closing the table count as changes too, even though setRecords({})
    // here empties a table that is already empty.
    t.setRecords({});
    EXPECT_TRUE(changed());
    t.close();
    EXPECT_TRUE(changed());
}

TEST(Table, ClosedTableRefusesWork)
{
    Table t("Teorija");
    t.setDefinition(peopleDef());
    // The definition is set but open() was not called, so work is refused. An unknown field name
    // is refused by name.
    EXPECT_APP_ERROR(t.first(), "neatidaryta");
    EXPECT_APP_ERROR(t.append(), "neatidaryta");
    EXPECT_APP_ERROR(t.field("Nera"), "Nera");
}

TEST(Table, ObserversHearMovesAndEdits)
{
    Table t("t");
    t.setDefinition(peopleDef());
    t.open();
    add(t, 1);
    add(t, 2);
    int moves = 0, fields = 0, states = 0;
    QObject::connect(&t, &Table::recordChanged, [&] { ++moves; });
    QObject::connect(&t, &Table::fieldChanged, [&] { ++fields; });
    QObject::connect(&t, &Table::stateChanged, [&] { ++states; });
    t.first();
    t.next();
    t.edit();
    t.setText("Vardas", "A");
    t.post();
    // first and next give two moves and the posted edit a third. setText gives one field change,
    // and edit and post give two state changes, into editing and back.
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(fields, 1);
    EXPECT_EQ(states, 2);
}

// The simple exercise's three tables: windows -> questions -> answers.
class MasterDetailTest : public ::testing::Test
{
protected:
    // Two windows, questions (1,1), (1,2) and (2,1), and two answers each, with text
    // "test-question-answer". setMaster is called after all records are in. The windows' link
    // field is spelled "TestoId" and the questions' one "TestoID".
    void SetUp() override
    {
        openEmptyStoreTable(windows, StoreTable::SimpleWindows);
        openEmptyStoreTable(questions, StoreTable::SimpleQuestions);
        openEmptyStoreTable(answers, StoreTable::SimpleAnswers);
        appendExerciseRecord(windows);
        appendExerciseRecord(windows);
        for (auto [testId, q] : {std::pair{1, 1}, {1, 2}, {2, 1}}) {
            questions.append();
            questions.setInteger("TestoID", testId);
            questions.setInteger("KlausimoID", q);
            questions.post();
            for (int a : {1, 2}) {
                answers.append();
                answers.setInteger("TestoID", testId);
                answers.setInteger("KlausimoID", q);
                answers.setInteger("AtsakymoID", a);
                answers.setText("Atsakymas", QStringLiteral("%1-%2-%3").arg(testId).arg(q).arg(a));
                answers.post();
            }
        }
        questions.setMaster(&windows, {"TestoId"}, {"TestoID"});
        answers.setMaster(&questions, {"TestoID", "KlausimoID"}, {"TestoID", "KlausimoID"});
    }
    Table windows{"TestLang"}, questions{"PaprTest"}, answers{"PaprAtsa"};
};

TEST_F(MasterDetailTest, DetailsShowOnlyTheRecordsOfTheirMaster)
{
    windows.first();
    EXPECT_EQ(questions.recordCount(), 2);
    EXPECT_EQ(answers.recordCount(), 2);
    EXPECT_EQ(answers.asText("Atsakymas"), QStringLiteral("1-1-1"));
    questions.next();
    EXPECT_EQ(answers.asText("Atsakymas"), QStringLiteral("1-2-1"));
    windows.next();
    EXPECT_EQ(questions.recordCount(), 1);
    EXPECT_EQ(questions.asInteger("TestoID"), 2);
    EXPECT_EQ(answers.asText("Atsakymas"), QStringLiteral("2-1-1"));
    // With window 2 current, question (1,2) is filtered out of lookups, while allRecords() still
    // returns all three questions.
    EXPECT_FALSE(questions.findKey({1, 2})); // question 2 belongs to the other exercise
    EXPECT_EQ(questions.allRecords().size(), 3u);
}

TEST_F(MasterDetailTest, AppendedDetailTakesTheLinkValues)
{
    windows.findKey({2});
    // The appended question takes TestoID 2 from the current window. The answer appended next
    // takes both TestoID and KlausimoID from the new question.
    questions.append();
    questions.setInteger("KlausimoID", 2);
    questions.post();
    EXPECT_EQ(questions.asInteger("TestoID"), 2);
    EXPECT_EQ(questions.recordCount(), 2);
    EXPECT_TRUE(answers.isEmpty()); // the new question has no answers yet
    answers.append();
    answers.setInteger("AtsakymoID", 1);
    answers.post();
    EXPECT_EQ(answers.asInteger("KlausimoID"), 2);
    EXPECT_EQ(answers.asInteger("TestoID"), 2);
}

TEST_F(MasterDetailTest, MasterMoveCommitsThePendingDetailAndEmptyMasterEmptiesIt)
{
    windows.first();
    questions.edit();
    questions.setText("Klausimas", "Kas?");
    // Moving the master commits the detail's pending edit, so the question text survives the move
    // away and back.
    windows.next();
    windows.first();
    EXPECT_EQ(questions.asText("Klausimas"), QStringLiteral("Kas?"));
    // Removing both windows leaves no master record, so both detail levels show nothing.
    windows.remove();
    windows.remove();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_TRUE(answers.isEmpty());
}

TEST(Table, LinkFieldsMustLeadTheDetailKey)
{
    Table windows("TestLang"), answers("PaprAtsa");
    openEmptyStoreTable(windows, StoreTable::SimpleWindows);
    openEmptyStoreTable(answers, StoreTable::SimpleAnswers);
    // KlausimoID does not start the answers' key, so linking on it alone is refused.
    EXPECT_APP_ERROR(answers.setMaster(&windows, {"TestoId"}, {"KlausimoID"}), "rakto pradžia");
}
