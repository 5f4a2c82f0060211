/*
 * Runs the simple exercise: the constructor loads three linked tables, prepare() builds one raised
 * box per question record with a radio button or check box per answer at stored places, and
 * RunExercise() shows the window modally and scores what is marked when it closes. Each answer
 * control is kept with its stored correctness in one of two entry lists, which score() hands to
 * scoreSimple. fitNotes() walks the same tables beside the built boxes, so it needs prepare() to
 * have run first.
 */
#include "PaprTest.h"

#include "ExerciseRunner.h"
#include "ExerciseTexts.h"
#include "FocusOutline.h"
#include "FontChooser.h"
#include "Help.h"
#include "JetButton.h"
#include "Konstant.h"
#include "Picture.h"
#include "Settings.h"
#include "Store.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>

namespace {

const QString RadioKind = QStringLiteral("Pasirenkamasis mygtukas");

// A question box: draws the focus ring around the answer that has the keyboard focus.
class QuestionBox : public QFrame
{
public:
    using QFrame::QFrame;
    void watch(QWidget *answer) { answer->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Both gaining and losing focus repaint, so the ring appears around the new answer and
        // leaves the old one; the event still goes on to the answer.
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return QFrame::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        // focusWidget() names the child that last had focus within the box, which may no longer
        // hold it, hence the hasFocus check; the parent check limits the ring to the box's direct
        // children.
        QWidget *focused = focusWidget();
        if (!focused || !focused->hasFocus() || focused->parentWidget() != this)
            return;
        // Around the answer as far as its text goes.
        QRect r = focused->geometry();
        // prepare() stretches each answer to 2 pixels short of the box's right edge, so without
        // this cap the ring would span the whole box instead of the button and its text.
        r.setWidth(std::min(r.width(), focused->sizeHint().width()));
        QPainter p(this);
        paintFocusOutline(p, r);
    }
};

} // namespace

TPaprTestForma::TPaprTestForma(QWidget *parent)
    : QDialog(parent), Fonas(new QLabel(this)), BitBtn1(new TJetButton(this))
{
    // A dialog border without system menu or close box: the button closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowColour(this, PaleGreen);
    resize(DesignClientSize);
    Fonas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setNextButtonPictures(BitBtn1);
    connect(BitBtn1, &TJetButton::clicked, this, &QDialog::accept);
    addHelpEntry(this, HelpTopics::Simple);
    setAccessibleDescription(ExerciseTexts::SimpleWindowDescription);
    Fonas->setAccessibleName(ExerciseTexts::BackgroundName);
    BitBtn1->setAccessibleName(ExerciseTexts::FinishButton);
    BitBtn1->setAccessibleDescription(ExerciseTexts::FinishButtonDescription);

    loadExerciseTable(TestLangTable, StoreTable::SimpleWindows);
    loadExerciseTable(KlausTable, StoreTable::SimpleQuestions);
    loadExerciseTable(AtsakTable, StoreTable::SimpleAnswers);
    // Questions link to their window row by one Id and answers to their question by two; prepare()
    // and fitNotes() walk AtsakTable inside the KlausTable loop with no filter of their own,
    // relying on these links.
    KlausTable.setMaster(&TestLangTable, {QStringLiteral("TestoId")}, {QStringLiteral("TestoID")});
    AtsakTable.setMaster(&KlausTable, {QStringLiteral("TestoID"), QStringLiteral("KlausimoID")},
                         {QStringLiteral("TestoID"), QStringLiteral("KlausimoID")});
}

TPaprTestForma::~TPaprTestForma()
{
    // FormClose: the tables are closed without saving.
    AtsakTable.close();
    KlausTable.close();
    TestLangTable.close();
}

QStringList TPaprTestForma::fitNotes()
{
    QStringList notes;
    bool anyRight = false;
    std::vector<std::pair<int, QRect>> frames; // question number, frame
    size_t b = 0;
    // Questions and built boxes are walked side by side, stopping when either runs out, so a
    // question without a box is not checked.
    for (KlausTable.first(); !KlausTable.eof() && b < m_boxes.size(); KlausTable.next(), ++b) {
        const QFrame *box = m_boxes[b];
        const int question = KlausTable.asInteger(QStringLiteral("KlausimoID"));
        if (KlausTable.asText(QStringLiteral("Klausimas")).trimmed().isEmpty())
            notes << ExerciseTexts::questionWithoutText(question);
        const QRect frame = box->geometry();
        if (frame.isEmpty())
            notes << ExerciseTexts::frameEmpty(question);
        else if (!rect().contains(frame))
            notes << ExerciseTexts::frameOutside(question);
        // Each frame is compared only with earlier ones, so an overlapping pair is noted once,
        // earlier question first; with questions 1, 2, 3 where 1 and 3 overlap, the note is
        // framesOverlap(1, 3).
        for (const auto &[other, otherFrame] : frames)
            if (frame.intersects(otherFrame))
                notes << ExerciseTexts::framesOverlap(other, question);
        frames.emplace_back(question, frame);

        // A box's direct button children are its answers in the order prepare() created them,
        // which is the order of the answer rows walked below.
        const QList<QAbstractButton *> controls =
            box->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
        std::vector<std::pair<int, QRect>> answers;
        qsizetype c = 0;
        for (AtsakTable.first(); !AtsakTable.eof() && c < controls.size(); AtsakTable.next(), ++c) {
            const int answer = AtsakTable.asInteger(QStringLiteral("AtsakymoID"));
            // Correctness is gathered over every question, so the missing-right-answer note is
            // given once for the whole exercise.
            anyRight = anyRight || AtsakTable.asBool(QStringLiteral("Teisingas"));
            if (AtsakTable.asText(QStringLiteral("Atsakymas")).trimmed().isEmpty())
                notes << ExerciseTexts::answerWithoutText(question, answer);
            const QRect place = controls[c]->geometry();
            // An empty frame already has its own note, so its answers are not also reported;
            // answers are tested against the box's own rectangle because their geometry is
            // relative to the box.
            if (!frame.isEmpty() && (place.isEmpty() || !box->rect().contains(place)))
                notes << ExerciseTexts::answerOutside(question, answer);
            for (const auto &[other, otherPlace] : answers)
                if (place.intersects(otherPlace))
                    notes << ExerciseTexts::answersOverlap(question, other, answer);
            answers.emplace_back(answer, place);
        }
    }
    if (!frames.empty() && !anyRight)
        notes << ExerciseTexts::NoRightAnswer;
    return notes;
}

// Nothing in the window changes when the Id has no window record; otherwise this positions
// TestLangTable, and through the links its questions.
bool TPaprTestForma::prepare(int id)
{
    if (!TestLangTable.findKey({id}))
        return false;
    // Lowered so the background picture stays beneath the button and the question boxes.
    Fonas->setPixmap(loadPicture(SimpleDir + QStringLiteral("FONAS.BMP")));
    Fonas->adjustSize();
    Fonas->lower();
    m_radioButtons.clear();
    m_checkBoxes.clear();

    const FontSettings fontSettings = readFontSettings(Settings(SettingsFile), FontKind::Simple);
    // Set on the window before the boxes and answers exist, so those children take over the font
    // and text colours.
    setFont(windowFont(fontSettings, QApplication::font()));
    QPalette p = palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, colorFromSetting(fontSettings.color));
    setPalette(p);

    // A stored size too small to reach the button (a new exercise has none) opens at the window's own
    // size (DesignClientSize).
    const QSize outer = fitToScreen(QSize(storedPixels(TestLangTable, QStringLiteral("LangIlg")),
                                          storedPixels(TestLangTable, QStringLiteral("LangAukst"))),
                                    this);
    // The button must fit inside the outer size with its 15 and 30 pixel margins; with a 100 pixel
    // wide button an outer width of 110 fails (110 − 100 − 15 < 0) and the window opens at
    // DesignClientSize.
    const bool usable = outer.width() - BitBtn1->width() - 15 >= 0 &&
                        outer.height() - BitBtn1->height() - 30 >= 0 && clientSizeFor(outer).width() > 0 &&
                        clientSizeFor(outer).height() > 0;
    const QSize client = usable ? clientSizeFor(outer) : DesignClientSize;
    setFixedSize(client);
    const QSize shownOuter = outerSizeOf(client);
    QString caption = TestLangTable.asText(QStringLiteral("LangCaption"));
    if (caption == ExerciseTexts::StoredTestCaption)
        caption = ExerciseTexts::ExerciseCaption;
    setWindowTitle(caption);
    // Placed from the outer size, not the client size: an outer 576 × 459 and a 75 × 25 button put
    // it at (486, 404).
    BitBtn1->move(shownOuter.width() - BitBtn1->width() - 15, shownOuter.height() - BitBtn1->height() - 30);
    BitBtn1->raise();

    for (KlausTable.first(); !KlausTable.eof(); KlausTable.next()) {
        auto *box = new QuestionBox(this);
        box->setFrameStyle(QFrame::Panel | QFrame::Raised);
        setWindowColour(box, PaleGreen);
        box->setGeometry(storedPixels(KlausTable, QStringLiteral("X")),
                         storedPixels(KlausTable, QStringLiteral("Y")),
                         storedPixels(KlausTable, QStringLiteral("Ilgis")),
                         storedPixels(KlausTable, QStringLiteral("Aukstis")));
        auto *question = new QLabel(KlausTable.asText(QStringLiteral("Klausimas")), box);
        box->setAccessibleName(ExerciseTexts::questionName(int(m_boxes.size()) + 1));
        box->setAccessibleDescription(question->text());
        question->move(5, 5);
        question->adjustSize();
        const bool radio = KlausTable.asText(QStringLiteral("Tipas")) == RadioKind;
        for (AtsakTable.first(); !AtsakTable.eof(); AtsakTable.next()) {
            QAbstractButton *control;
            if (radio)
                control = new QRadioButton(AtsakTable.asText(QStringLiteral("Atsakymas")), box);
            else
                control = new QCheckBox(AtsakTable.asText(QStringLiteral("Atsakymas")), box);
            const int x = storedPixels(AtsakTable, QStringLiteral("X"));
            // Only X and Y come from the table; the width runs to 2 pixels short of the box's
            // right edge and the height is what the text needs.
            control->setGeometry(x, storedPixels(AtsakTable, QStringLiteral("Y")), box->width() - x - 2,
                                 control->sizeHint().height());
            control->setAccessibleDescription(question->text());
            box->watch(control);
            (radio ? m_radioButtons : m_checkBoxes)
                .push_back({control, AtsakTable.asBool(QStringLiteral("Teisingas"))});
        }
        m_boxes.push_back(box);
    }
    // Raised again because the boxes were created after the first raise and would otherwise cover
    // the button where they overlap it.
    BitBtn1->raise();
    // The keyboard goes through the answers box by box, in the order of the questions and answers, and
    // then to the button.
    QWidget *previous = nullptr;
    for (QAbstractButton *control : answerControls()) {
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    if (previous)
        setTabOrder(previous, BitBtn1);
    (previous ? answerControls().front() : static_cast<QWidget *>(BitBtn1))->setFocus();
    return true;
}

std::vector<QAbstractButton *> TPaprTestForma::answerControls() const
{
    std::vector<QAbstractButton *> out;
    for (QFrame *box : m_boxes)
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
            out.push_back(b);
    return out;
}

// Adds to the counters rather than setting them, so one pair of counters can sum several
// exercises; radio and check-box answers reach scoreSimple as separate lists of (checked, correct)
// pairs.
void TPaprTestForma::score(int &right, int &total) const
{
    auto entries = [](const std::vector<Entry> &list) {
        std::vector<AnswerEntry> out;
        for (const Entry &e : list)
            out.push_back({e.control->isChecked(), e.correct});
        return out;
    };
    const SimpleScore s = scoreSimple(entries(m_radioButtons), entries(m_checkBoxes));
    right += s.right;
    total += s.total;
}

bool TPaprTestForma::RunExercise(int id, int &right, int &total)
{
    if (!prepare(id))
        return false;
    centreOnScreen(this);
    exec(); // however the window was closed, the marks present now are scored
    score(right, total);
    return true;
}

void TPaprTestForma::keyPressEvent(QKeyEvent *event)
{
    // Esc does not end the exercise by accident; the window manager's close command (Alt+F4) does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
