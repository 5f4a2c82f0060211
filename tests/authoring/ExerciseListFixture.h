#pragma once

// The exercise list of the authoring main window: an editor double, the kind chooser answered as a
// teacher would, the grid's rows, and the pictures the exercise windows need.

#include "AuthoringFixture.h"
#include "ExerciseEditors.h"
#include "Ttipas.h"

#include <QComboBox>
#include <QPointer>
#include <QTableWidget>

// Stands in for the four editors: records every opening and does to the table files what the test says
// an editor would do.
class EditorDouble : public ExerciseEditors
{
public:
    void edit(ExerciseKind kind, const QString &idText) override
    {
        opened << kindName(kind) + QLatin1Char(' ') + idText;
        if (fill)
            fill(kind, idText);
    }
    QStringList opened;
    std::function<void(ExerciseKind, const QString &)> fill;
};

// Gives the window an editor double and returns it.
inline EditorDouble *useEditorDouble(TMainForm &w)
{
    auto editors = std::make_unique<EditorDouble>();
    EditorDouble *raw = editors.get();
    w.setExerciseEditors(std::move(editors));
    return raw;
}

// Writes fields of one record of a table file, as an editor does when it closes.
inline void editRecord(StoreTable which, const QVariantList &key, const QVariantMap &fields)
{
    Table t(storeFileName(which));
    loadStoreTable(t, which);
    QVERIFY2(t.findKey(key), qPrintable(storeFileName(which)));
    t.edit();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        t.setValue(t.field(it.key()), it.value());
    t.post();
    saveStoreTable(t, which);
}

// Presses "Naujas" and chooses the kind in the chooser ("Gerai"); an empty kind presses "Gerai" with
// nothing chosen, and `cancel` leaves the chooser with "Atsisakyti".
inline void newExercise(TMainForm &w, const QString &kind, bool cancel = false)
{
    whenShown([kind, cancel](QWidget *dialog) {
        auto *chooser = qobject_cast<TTTipoForma *>(dialog);
        QVERIFY(chooser);
        QCOMPARE(chooser->ComboBox1->currentIndex(), -1); // none chosen at first
        if (!kind.isEmpty())
            chooser->ComboBox1->setCurrentIndex(chooser->ComboBox1->findText(kind));
        QTest::mouseClick(cancel ? chooser->CancelBtn : chooser->OKBtn, Qt::LeftButton);
    });
    click(w, "Naujas");
}

inline QTableWidget *grid(const TMainForm &w)
{
    return child<QTableWidget>(w, "TestaiStrGrid");
}

// The grid's data rows as "number|kind", then "|" for the blank last row.
inline QStringList gridRows(const TMainForm &w)
{
    QStringList rows;
    QTableWidget *g = grid(w);
    for (int r = 0; r < g->rowCount(); ++r)
        rows << (g->item(r, 0) ? g->item(r, 0)->text() : QString()) + QLatin1Char('|') +
                    (g->item(r, 1) ? g->item(r, 1)->text() : QString());
    return rows;
}

// Clicks a grid row (0 = the first data row) with the mouse.
inline void clickGridRow(TMainForm &w, int row)
{
    QTableWidget *g = grid(w);
    const QRect r = g->visualRect(g->model()->index(row, 1));
    QVERIFY(r.isValid());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// Which of "Tikslinti", "Trinti", "Bandyti" are enabled, as three letters (T = enabled, - = not).
inline QString lineButtons(const TMainForm &w)
{
    QString s;
    for (const char *name : {"KoreguotiBtn", "TrintiBtn", "TestuotiBtn"})
        s += child<QAbstractButton>(w, name)->isEnabled() ? QLatin1Char('T') : QLatin1Char('-');
    return s;
}

// The Komandos memo of a menu record, as stored in the file.
inline QString storedList(int element)
{
    Table t(QStringLiteral("Meniu"));
    loadStoreTable(t, StoreTable::Menu);
    return t.findKey({element}) ? t.asText(QStringLiteral("Komandos")) : QStringLiteral("<none>");
}

// The keys (first key field) of a table file's records.
inline QList<int> storedIds(StoreTable which)
{
    Table t(storeFileName(which));
    loadStoreTable(t, which);
    QList<int> ids;
    for (size_t i = 0; i < t.allRecords().size(); ++i)
        ids << qRound(t.valueAt(i, 0).toDouble());
    return ids;
}

// Every record of a table file as "field=value ..." of its non-empty fields.
inline QStringList storedRecords(StoreTable which)
{
    Table t(storeFileName(which));
    loadStoreTable(t, which);
    QStringList records;
    for (size_t i = 0; i < t.allRecords().size(); ++i) {
        QStringList fields;
        for (int f = 0; f < t.fieldCount(); ++f)
            if (const QVariant v = t.valueAt(i, f); v.isValid())
                fields << t.definition().fields[f].name + QLatin1Char('=') + v.toString();
        records << fields.join(QLatin1Char(' '));
    }
    return records;
}

inline QString listLine(int id, const QString &kind)
{
    return QStringLiteral("%1          %2").arg(id, 5, 10, QLatin1Char('0')).arg(kind);
}

// The pictures the exercise windows load when they open.
inline void writeWindowPictures()
{
    writePicture(TheoryDir + QStringLiteral("Piesin/knyga.bmp"), QSize(705, 505), Qt::white);
    writePicture(SimpleDir + QStringLiteral("FONAS.BMP"), QSize(700, 500), Qt::white);
    writePicture(MovablePicturesDir + QStringLiteral("A.BMP"), QSize(50, 50), Qt::white);
}

// Handles each modal window as it appears (exercise windows, the grade window), the way a pupil would.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(std::function<void(QWidget *)> handle) : m_handle(std::move(handle))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (w && w != m_last && w->isVisible()) {
                m_last = w;
                seen << QString::fromLatin1(w->metaObject()->className());
                m_handle(w);
            }
        });
        m_timer.start(10);
    }
    QStringList seen;

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::function<void(QWidget *)> m_handle;
};
