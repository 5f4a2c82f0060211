// The data-aware controls on a small table of their own: what they show, what they store, what they refuse.
#include "DataControls.h"
#include "Messages.h"
#include "Table.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QtTest>

namespace {

// Fields: Id (key), Name text(5), Note memo, Count number, Kind text(20); a detail table of Ids 1..3.
void fill(Table &t)
{
    TableDef def;
    def.fields = {{"Id", FieldType::Number, 0},
                  {"Name", FieldType::Text, 5},
                  {"Note", FieldType::Memo, 0},
                  {"Count", FieldType::Number, 0},
                  {"Kind", FieldType::Text, 20}};
    def.key = {"Id"};
    t.setDefinition(def);
    t.open();
    const QList<QVariantList> rows = {{1, "Ona", "a\r\nb", 5, "du"},
                                      {2, "Jonas", QVariant(), QVariant(), "trys"},
                                      {3, "Rūta", QVariant(), 7, "kita"}};
    for (const QVariantList &r : rows) {
        t.append();
        for (int f = 0; f < r.size(); ++f)
            t.setValue(f, r[f]);
        t.post();
    }
    t.first();
}

} // namespace

class DataControlsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        messages.clear();
        setMessageRecorder([this](const ShownMessage &m) { messages << m; });
    }
    void cleanup() { setMessageRecorder({}); }

    void controlsFollowTheRecord();
    void typingEditsAndMovingCommits();
    void refusedInputKeepsTextAndField_data();
    void refusedInputKeepsTextAndField();
    void navigatorAndGrid();
    void memoTakesNoMoreThanItsLimit();
    void numberFieldTakesDigitsOnly();

private:
    QList<ShownMessage> messages;
};

void DataControlsTest::controlsFollowTheRecord()
{
    Table t("T");
    fill(t);
    QWidget w;
    DbEdit name(t, "Name", "Vardas", &w);
    DbMemo note(t, "Note", "Pastaba", false, &w);
    DbRadioGroup kind(t, "Kind", "Rūšis", {"Du", "Trys"}, {"du", "trys"}, 2, &w);
    DbListBox list(t, "Kind", "Rūšis", {"du", "trys"}, &w);
    QCOMPARE(name.text(), QStringLiteral("Ona"));
    QCOMPARE(note.toPlainText(), QStringLiteral("a\nb"));
    QCOMPARE(kind.checkedIndex(), 0);
    QCOMPARE(list.currentRow(), 0);
    t.next();
    QCOMPARE(name.text(), QStringLiteral("Jonas"));
    QCOMPARE(note.toPlainText(), QString());
    QCOMPARE(kind.checkedIndex(), 1);
    t.next(); // a value that is none of the items selects nothing
    QCOMPARE(kind.checkedIndex(), -1);
    QCOMPARE(list.currentRow(), -1);
    QVERIFY(list.selectedItems().isEmpty());
}

void DataControlsTest::typingEditsAndMovingCommits()
{
    Table t("T");
    fill(t);
    QWidget w;
    DbEdit count(t, "Count", "Kiekis", &w);
    DbMemo note(t, "Note", "Pastaba", true, &w);
    DbRadioGroup kind(t, "Kind", "Rūšis", {"Du", "Trys"}, {"du", "trys"}, 2, &w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    count.setFocus();
    count.selectAll();
    QTest::keyClicks(&count, "12");
    QVERIFY(t.isEditing());
    note.setFocus();
    note.moveCursor(QTextCursor::End);
    QTest::keyClick(&note, Qt::Key_Return);
    QTest::keyClicks(&note, "c");
    QTest::mouseClick(kind.buttons()->button(1), Qt::LeftButton);
    t.next(); // leaving the record commits it
    QVERIFY(!t.isEditing());
    t.first();
    QCOMPARE(t.asInteger("Count"), 12);
    QCOMPARE(t.asText("Note"), QStringLiteral("a\r\nb\r\nc"));
    QCOMPARE(t.asText("Kind"), QStringLiteral("trys"));
    QVERIFY(messages.isEmpty());
}

void DataControlsTest::refusedInputKeepsTextAndField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    QTest::newRow("letter in a number") << "Count"
                                        << "1o"
                                        << "„o“";
    QTest::newRow("sign alone") << "Count"
                                << "-"
                                << "„-“";
    QTest::newRow("too large") << "Count"
                               << "99999999999"
                               << "per didelis";
    QTest::newRow("too long") << "Name"
                              << "Onutė" + QStringLiteral("s") << "telpa ne daugiau kaip 5";
    QTest::newRow("outside the code page") << "Name"
                                           << "Ω"
                                           << "U+03A9";
}

void DataControlsTest::refusedInputKeepsTextAndField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    Table t("T");
    fill(t);
    QWidget w;
    DbEdit edit(t, field, "Laukas", &w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString before = t.asText(field);
    edit.setFocus();
    edit.selectAll();
    edit.insert(typed);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.contains("„Laukas“"), qPrintable(messages.first().text));
    QVERIFY2(messages.first().text.contains(named), qPrintable(messages.first().text));
    QCOMPARE(edit.text(), typed);
    QVERIFY(edit.hasFocus());
    QCOMPARE(t.asText(field), before);
    QVERIFY(!edit.inputProblem().isEmpty());
    QCOMPARE(findRefusedInput(&w), &edit);
    // Another record shows its own value; the refused input is not carried over to it.
    t.next();
    QCOMPARE(edit.text(), t.asText(field));
    QVERIFY(edit.inputProblem().isEmpty());
    t.first();
    edit.selectAll();
    edit.insert(typed);
    QCOMPARE(messages.size(), 2);
    // Corrected: stored, and the problem is gone.
    edit.selectAll();
    edit.insert("4");
    QCOMPARE(t.asText(field), QStringLiteral("4"));
    QVERIFY(edit.inputProblem().isEmpty());
    QCOMPARE(messages.size(), 2);
}

namespace {
// A window that keeps the status tips its controls send, as a status line shows them.
class TipWindow : public QWidget
{
public:
    QStringList tips;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::StatusTip) {
            tips << static_cast<QStatusTipEvent *>(e)->tip();
            return true;
        }
        return QWidget::event(e);
    }
};
} // namespace

// Typed keys that cannot be part of a whole number are not inserted and no box appears: the status line
// says why. A minus sign goes in only first, and only where the field takes negative numbers. A paste
// is checked as before and refused once with its message.
void DataControlsTest::numberFieldTakesDigitsOnly()
{
    Table t("T");
    fill(t);
    TipWindow w;
    DbEdit edit(t, "Count", "Kiekis", &w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, "1a2,-");
    QCOMPARE(edit.text(), QStringLiteral("12"));
    QCOMPARE(t.asText("Count"), QStringLiteral("12"));
    QVERIFY(messages.isEmpty());
    QCOMPARE(w.tips, (QStringList{"Lauke „Kiekis“ rašomi tik skaitmenys: „a“ neįrašyta.",
                                  "Lauke „Kiekis“ rašomi tik skaitmenys: „,“ neįrašyta.",
                                  "Lauke „Kiekis“ rašomi tik skaitmenys: „-“ neįrašyta."}));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier); // a command, not a letter: select all
    QCOMPARE(edit.selectedText(), QStringLiteral("12"));
    edit.setNumberRange(-10, 10);
    edit.setCursorPosition(0);
    QTest::keyClicks(&edit, "-");
    QCOMPARE(edit.text(), QStringLiteral("-12")); // taken, though out of range: the range speaks below
    QCOMPARE(messages.size(), 1);
    edit.selectAll();
    edit.insert("4");
    messages.clear();
    QGuiApplication::clipboard()->setText("x5");
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().text.contains("„x“"));
    QCOMPARE(t.asText("Count"), QStringLiteral("4"));
}

// A paste of a million characters never enters a memo (its layout would stop the window); what fits the
// limit is taken, and typing past it is refused as any other bad input.
void DataControlsTest::memoTakesNoMoreThanItsLimit()
{
    Table t("T");
    fill(t);
    QWidget w;
    DbMemo note(t, "Note", "Pastaba", true, &w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    note.setFocus();
    note.selectAll();
    QApplication::clipboard()->setText(QString(1000000, QLatin1Char('a')));
    note.paste();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("Lauke „Pastaba“ telpa ne daugiau kaip 65535 ženklų, o įvesta "
                                              "1000000. Sutrumpinkite tekstą."));
    QVERIFY(note.toPlainText().size() < 100);
    QVERIFY(note.inputProblem().isEmpty());

    note.selectAll();
    QApplication::clipboard()->setText(QString(MaxMemoLength, QLatin1Char('b')));
    note.paste();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(t.asText("Note").size(), MaxMemoLength);
    QTest::keyClick(&note, Qt::Key_C);
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages[1].text.contains(QStringLiteral("o įvesta 65536")));
    QCOMPARE(t.asText("Note").size(), MaxMemoLength);
}

void DataControlsTest::navigatorAndGrid()
{
    Table t("T");
    fill(t);
    QWidget w;
    DbNavigator nav(t, {"Pirmas", "Ankstesnis", "Kitas", "Paskutinis"}, &w);
    DbGrid grid(t, "Name", "Vardai", &w);
    QCOMPARE(nav.nextButton()->toolTip(), QStringLiteral("Kitas"));
    QVERIFY(!nav.firstButton()->isEnabled());
    QVERIFY(!nav.priorButton()->isEnabled());
    QVERIFY(nav.lastButton()->isEnabled());
    QCOMPARE(grid.count(), 3);
    QCOMPARE(grid.currentRow(), 0);
    nav.lastButton()->click();
    QCOMPARE(t.recNo(), 2);
    QCOMPARE(grid.currentRow(), 2);
    QVERIFY(!nav.nextButton()->isEnabled());
    grid.setCurrentRow(1); // chosen in the list
    QCOMPARE(t.asText("Name"), QStringLiteral("Jonas"));
    t.append(); // a record being added is listed last and selected
    QCOMPARE(grid.count(), 4);
    QCOMPARE(grid.currentRow(), 3);
    t.setText("Name", "Eglė");
    QCOMPARE(grid.item(3)->text(), QStringLiteral("Eglė"));
    t.cancel();
    QCOMPARE(grid.count(), 3);
}

QTEST_MAIN(DataControlsTest)
#include "DataControlsTest.moc"
