/*
 * Runs the movable-words exercise, in which the pupil moves words between bank boxes and answer
 * boxes with the mouse or the keyboard, over a random background picture. MovableForm loads its
 * record through loadExerciseTable, so a preview works on the copies it was given. prepare reads
 * the font, sizes and texts, shuffles the words and lays out the first page; RunExercise shows the
 * dialog and counts the score; fitNotes lays out every page off screen. MovableArea only paints
 * and forwards events. The form owns the page, the entries, the font measure and the drag state
 * the area points at, and layoutPage refreshes those pointers, the buttons and the keyboard stops
 * after each page change.
 */
#include "MovableForm.h"

#include "AppError.h"
#include "ExerciseRunner.h"
#include "ExerciseTexts.h"
#include "FocusOutline.h"
#include "FontChooser.h"
#include "Help.h"
#include "JetButton.h"
#include "Konstant.h"
#include "PaintedItemsAccessible.h"
#include "Picture.h"
#include "Random.h"
#include "Settings.h"
#include "Store.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// Paints in three passes: first the frames, filled white with black edges; then the texts in the
// chosen colour, underlined where marked; then each box with its entry's bank or answer text,
// inset from the box edge. Rects are shrunk by one pixel at the right and bottom so the outline
// stays inside them.
void paintMovablePage(QPainter &p, const MovablePage &page, const std::vector<WordEntry> &entries,
                      const FontMeasure &measure, QColor color)
{
    const QFont plain = measure.font({});
    p.setFont(plain);
    p.setBackground(Qt::white);
    p.setBackgroundMode(Qt::OpaqueMode); // text stands on white over the picture
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    for (const QRect &frame : page.frames)
        p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(color);
    for (const MovablePage::Text &t : page.texts) {
        QFont f = plain;
        f.setUnderline(t.underlined);
        p.setFont(f);
        // The rect is 10000 pixels wide and one line high, so a long text runs on to the right
        // instead of wrapping.
        p.drawText(QRect(t.position, QSize(10000, measure.height({}))), Qt::AlignLeft | Qt::AlignTop, t.text);
    }
    p.setFont(plain);
    for (const MovablePage::Box &box : page.boxes) {
        // box.entry indexes entries, so it must be within the range of the entries the page was
        // laid out from.
        const WordEntry &e = entries[size_t(box.entry)];
        p.setPen(Qt::black);
        p.drawRect(box.rect.adjusted(0, 0, -1, -1));
        p.setPen(color);
        p.drawText(QRect(box.rect.topLeft() + QPoint(MovableBoxTextInset, 3), box.rect.size()),
                   Qt::AlignLeft | Qt::AlignTop, box.bank ? e.BankText : e.AnswerText);
    }
}

// The drawing area: paints the page over the background picture, with the keyboard's focus ring, and
// turns mouse events into the drag and key events into the keyboard's moves.
class MovableArea : public QWidget, public PaintedItems
{
public:
    explicit MovableArea(MovableForm *form) : QWidget(form), m_form(form)
    {
        setMouseTracking(true);
        // With TabFocus only, a mouse click does not move the keyboard focus here; only Tab or
        // setFocus does.
        setFocusPolicy(Qt::TabFocus);
        installPaintedItemsAccessibility();
    }
    // The window is going: from now on the area takes no events and shows no items.
    void detach() { m_form = nullptr; }
    void setContent(const MovablePage *page, const std::vector<WordEntry> *entries,
                    const FontMeasure *measure, QColor color)
    {
        m_page = page;
        m_entries = entries;
        m_measure = measure;
        m_color = color;
        update();
    }

    int accessibleItemCount() const override
    {
        // Zero until setContent has supplied entries, and zero after detach, so assistive
        // technology sees no items in either state.
        return m_entries && m_form ? int(m_form->keyboard().stops().size()) : 0;
    }
    QString accessibleItemName(int index) const override
    {
        // index must be below accessibleItemCount. The stops come from the form's keyboard model,
        // so they always belong to the current page.
        const auto &stops = m_form->keyboard().stops();
        return movableBoxName(stops[size_t(index)], *m_entries, stops, m_form->drag());
    }
    QString accessibleItemDescription(int index) const override
    {
        return movableBoxDescription(m_form->keyboard().stops()[size_t(index)], m_form->pieces());
    }
    QRect accessibleItemRect(int index) const override
    {
        return m_form->keyboard().stops()[size_t(index)].rect;
    }
    int accessibleFocusItem() const override { return m_form ? m_form->keyboard().focusIndex() : -1; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Nothing is painted before the first layoutPage has supplied the page and the measure.
        if (!m_page || !m_measure)
            return;
        QPainter p(this);
        paintMovablePage(p, *m_page, *m_entries, *m_measure, m_color);
        const BoxStop *focused = m_form->keyboard().focused();
        if (hasFocus() && focused)
            paintFocusOutline(p, focused->rect);
        // The word travels with the pointer while it is dragged, and with the focus when the keyboard
        // carries it.
        const QPoint at = m_form->pickedByKeyboard() && focused ? focused->rect.center() : m_dragPoint;
        // The floating word is drawn only while an entry is dragged and its point is inside the
        // area. It is drawn at 70% opacity, right of and one line below the point. The opaque mode
        // set by paintMovablePage is still on, so the pale yellow fills the space behind the text.
        if (m_form->draggedEntry() >= 0 && rect().contains(at)) {
            p.setOpacity(0.7);
            p.setBackground(QColor(255, 255, 200));
            p.drawText(at + QPoint(10, 4 + m_measure->height({})), m_form->draggedText());
        }
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Every press is passed to the form, which ignores all buttons but the left. The point is
        // kept for the floating word and the cursor.
        m_dragPoint = event->position().toPoint();
        m_form->PaintBox1MouseDown(m_dragPoint, event->button());
        updateCursor();
        update();
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        m_dragPoint = event->position().toPoint();
        updateCursor();
        if (m_form->draggedEntry() >= 0)
            update();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A word carried by the keyboard is not dropped by the mouse, and releasing any other
        // button does nothing.
        if (event->button() != Qt::LeftButton || m_form->draggedEntry() < 0 || m_form->pickedByKeyboard())
            return;
        m_form->PaintBox1DragDrop(event->position().toPoint());
        unsetCursor();
        update();
    }
    bool event(QEvent *event) override
    {
        // After detach every event is refused, including paint and focus events, so a form being
        // destroyed is never called.
        if (!m_form)
            return false;
        // Tab moves from box to box here; the area lets it go after the last box.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Tab and Backtab go to keyPressEvent before Qt can use them to move the focus, so the
            // keyboard model decides when to leave the area.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                return true;
            }
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!m_form->PaintBox1KeyDown(event->key(), event->modifiers()))
            QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        // Entering by Backtab starts at the last box; any other way of entering starts at the
        // first box.
        m_form->PaintBox1FocusIn(event->reason() != Qt::BacktabFocusReason);
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        update();
    }

private:
    void updateCursor()
    {
        // No drag cursor is shown without a mouse drag. Otherwise the cursor shows a move where
        // acceptDrop accepts the point, and a forbidden sign elsewhere.
        if (m_form->draggedEntry() < 0 || m_form->pickedByKeyboard())
            unsetCursor();
        else
            setCursor(m_form->PaintBox1DragOver(m_dragPoint) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    }

    MovableForm *m_form;
    const MovablePage *m_page = nullptr;
    const std::vector<WordEntry> *m_entries = nullptr;
    const FontMeasure *m_measure = nullptr;
    QColor m_color;
    QPoint m_dragPoint;
};

MovableForm::MovableForm(MovableType type, QWidget *parent)
    : QDialog(parent), m_type(type), Image1(new QLabel(this)), PaintBox1(new MovableArea(this)),
      BitBtn1(new TJetButton(this)), BitBtn2(new TJetButton(this))
{
    // A dialog border without title-bar buttons: the finish button closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowColour(this, Qt::white);
    // The one-to-many window is one pixel taller. prepare later replaces this size with the
    // record's stored size.
    resize(556, type == MovableType::OneToOne ? 361 : 362);
    Image1->setScaledContents(true);
    for (TJetButton *b : {BitBtn1, BitBtn2}) {
        setNextButtonPictures(b);
        b->raise();
    }
    // Only the next-page button shows until layoutPage chooses between the two buttons by
    // offersNextPage.
    BitBtn2->hide();
    connect(BitBtn1, &TJetButton::clicked, this, &MovableForm::BitBtn1Click);
    connect(BitBtn2, &TJetButton::clicked, this, &MovableForm::finishClick);
    addHelpEntry(this, HelpTopics::Movable);
    setAccessibleDescription(ExerciseTexts::MovableWindowDescription);
    Image1->setAccessibleName(ExerciseTexts::BackgroundName);
    PaintBox1->setAccessibleName(ExerciseTexts::MovableAreaName);
    PaintBox1->setAccessibleDescription(ExerciseTexts::MovableAreaDescription);
    BitBtn1->setAccessibleName(ExerciseTexts::NextPageButton);
    BitBtn1->setAccessibleDescription(ExerciseTexts::NextPageButtonDescription);
    BitBtn2->setAccessibleName(ExerciseTexts::FinishButton);
    BitBtn2->setAccessibleDescription(ExerciseTexts::FinishButtonDescription);
    // The table is loaded in the constructor, so a preview's records must already be installed
    // before the form is built, as PreviewScope ensures.
    loadExerciseTable(Table1, StoreTable::Movable);
}

MovableForm::~MovableForm()
{
    PaintBox1->detach(); // the focus leaves it while the window is taken apart
    Table1.close();
}

QWidget *MovableForm::drawingArea() const
{
    return PaintBox1;
}

QString MovableForm::draggedText() const
{
    // Empty when nothing is dragged; otherwise the text of the side the drag started from, bank or
    // answer.
    if (!m_drag.active())
        return {};
    const WordEntry &e = m_entries[size_t(m_drag.entry)];
    return m_drag.fromBank ? e.BankText : e.AnswerText;
}

bool MovableForm::prepare(int id)
{
    // Returns false for a missing Id, or when the window is too low for one row. Throws AppError
    // for a record without sentences. On true, the window is sized, laid out and ready for exec.
    if (!Table1.findKey({id}))
        return false;

    // The background: the k-th picture of the folder's listing, k from 1 to 10, starting again at the
    // first when the listing runs out (k - 1 steps on from the first).
    const int k = 1 + programRandom().random(10);
    m_backgroundFile = pickRandomPicture(MovablePicturesDir, QStringLiteral("*.BMP"), k - 1);
    Image1->setPixmap(loadPicture(m_backgroundFile));

    const FontSettings font = readFontSettings(Settings(SettingsFile), FontKind::Movable);
    ExerciseFont = windowFont(font, QApplication::font());
    m_color = colorFromSetting(font.color);
    m_measure = std::make_unique<FontMeasure>(ExerciseFont);

    setWindowTitle(Table1.asText(QStringLiteral("Uzduotis")));
    // The stored outer size (Ilgis, Aukstis) is first fitted to the screen. The client size is
    // what remains inside the frame, never negative, and the window is fixed at that size.
    const QSize outer = fitToScreen(
        QSize(storedPixels(Table1, QStringLiteral("Ilgis")), storedPixels(Table1, QStringLiteral("Aukstis"))),
        this);
    const QSize client = clientSizeFor(outer).expandedTo(QSize(0, 0));
    setFixedSize(client);
    Image1->setGeometry(rect());
    PaintBox1->setGeometry(rect());
    PaintBox1->setFont(ExerciseFont);
    for (TJetButton *b : {BitBtn1, BitBtn2})
        b->move(outer.width() - b->width() - 10, outer.height() - b->height() - 28);

    // The geometry takes the client width and height, the stored LangIlgis and one line height,
    // and rowsPerPage is derived from these.
    m_geometry = {client.width(), client.height(), storedPixels(Table1, QStringLiteral("LangIlgis")),
                  m_measure->height({})};
    if (m_geometry.rowsPerPage() <= 0)
        return false; // too low for one row: nothing is shown, nothing is counted

    const QStringList sentences = movableLines(Table1.asText(QStringLiteral("Sakiniai")));
    m_words = movableLines(Table1.asText(QStringLiteral("Zodziai")));
    if (sentences.isEmpty())
        throw AppError(QStringLiteral("Pratime nėra nė vieno sakinio."));
    m_pieces = parseSentences(sentences, m_words, m_type);
    // Reseeded from the clock after the picture was picked, so the word order differs from run to
    // run.
    seedProgramRandom(unsigned(QDateTime::currentMSecsSinceEpoch()));
    // The shuffle depends on rowsPerPage, so it must come after the check for a window too low.
    m_entries = shuffleWords(m_words, m_geometry.rowsPerPage(), programRandom());
    m_columnTop = bankColumnTop(m_words, m_geometry.hL);
    // The pages start from the first one, told only whether there are sentences and whether there
    // are entries.
    m_pages.reset(!m_pieces.empty(), !m_entries.empty());
    m_drag = {};
    layoutPage();
    // Setting focus here enters the keyboard stops, so the first box is focused when the dialog
    // opens.
    PaintBox1->setFocus(); // the keyboard starts on the first box
    return true;
}

QStringList MovableForm::fitNotes() const
{
    // Works on a copy of the entries and a fresh MovablePages, so the pupil's page and words are
    // left untouched. The walk ends when a page offers no next page or nextPage refuses. Cut and
    // outside notes are given only when there is room for sentences, so a too-wide box setting
    // yields one note rather than three.
    QStringList notes;
    const QRect area(0, 0, m_geometry.W, m_geometry.H);
    const bool roomForSentences = m_geometry.sentenceRight() > 8; // rows start at 8
    if (!roomForSentences)
        notes << ExerciseTexts::BoxesTooWide;
    // Every page the pupil can turn to, laid out as the window lays it out.
    std::vector<WordEntry> entries = m_entries;
    MovablePages pages;
    pages.reset(!m_pieces.empty(), !entries.empty());
    std::vector<int> cut;
    bool boxOutside = false;
    for (;;) {
        const MovablePage page =
            pages.layoutCurrent(m_pieces, entries, m_geometry, *m_measure, m_type, m_columnTop);
        cut.insert(cut.end(), page.cutRows.begin(), page.cutRows.end());
        for (const MovablePage::Box &box : page.boxes)
            boxOutside = boxOutside || !area.contains(box.rect);
        if (!page.offersNextPage || !pages.nextPage())
            break;
    }
    if (!cut.empty() && roomForSentences)
        notes << ExerciseTexts::sentenceCut(cut.front() + 1, int(cut.size()) - 1);
    if (boxOutside && roomForSentences)
        notes << ExerciseTexts::BoxesOutside;
    // Each expected word, cut to MovableTextLimit, is measured against the box width minus its
    // text inset. Only the first word that does not fit is reported.
    const int room = m_geometry.L - MovableBoxTextInset;
    for (int i = 0; i < m_words.size(); ++i) {
        const QString word = expectedWord(m_words[i], m_type).left(MovableTextLimit);
        if (m_measure->width(word, {}) > room) {
            notes << ExerciseTexts::wordWiderThanBox(i + 1, word);
            break;
        }
    }
    return notes;
}

void MovableForm::layoutPage()
{
    // Each call replaces m_page; the area holds a pointer to this member, so it always paints the
    // latest layout.
    m_page = m_pages.layoutCurrent(m_pieces, m_entries, m_geometry, *m_measure, m_type, m_columnTop);
    PaintBox1->setContent(&m_page, &m_entries, m_measure.get(), m_color);
    BitBtn1->setVisible(m_page.offersNextPage);
    BitBtn2->setVisible(!m_page.offersNextPage);
    m_keys.setStops(movableStops(m_page, m_entries, PaintBox1->size()));
    // Re-enters the stops only when the area already has focus, so the keyboard lands on the first
    // box of the new page.
    if (PaintBox1->hasFocus())
        m_keys.enter(true);
}

bool MovableForm::RunExercise(int id, int &right, int &total)
{
    if (!prepare(id))
        return false;
    centreOnScreen(this);
    exec(); // the finish button, or the window manager's close command: counted all the same
    count(right, total);
    return true;
}

void MovableForm::count(int &right, int &total) const
{
    // The score is added to the caller's counters rather than replacing them, so several exercises
    // can sum into one pair.
    const MovableScore score = countMovable(m_entries, m_words, m_type);
    right += score.right;
    total += score.total;
}

void MovableForm::BitBtn1Click()
{
    // Read before the page change, because whether the button had focus decides if the focus
    // returns to the area.
    const bool fromKeyboard = BitBtn1->hasFocus();
    // A drag never crosses pages: any word being carried is dropped back.
    m_drag = {};
    // On the last page nextPage returns false, and the current layout stays.
    if (m_pages.nextPage())
        layoutPage();
    if (fromKeyboard)
        PaintBox1->setFocus(Qt::TabFocusReason); // the keyboard goes on with the new page's first box
}

void MovableForm::finishClick()
{
    accept();
}

void MovableForm::PaintBox1MouseDown(QPoint point, Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    // Lookups start from the page's first entry. The bank box wins when a point hits both kinds of
    // box, and an empty box starts no drag.
    const int from = m_pages.firstEntry();
    const int bank = findBankBox(m_entries, from, point);
    const int answer = findAnswerBox(m_entries, from, point);
    // A mouse press cancels any word the keyboard was carrying.
    m_keyboardPick = false;
    if (bank >= 0 && !m_entries[size_t(bank)].BankText.isEmpty())
        m_drag = {bank, true};
    else if (answer >= 0 && !m_entries[size_t(answer)].AnswerText.isEmpty())
        m_drag = {answer, false};
    else
        m_drag = {};
}

bool MovableForm::PaintBox1DragOver(QPoint point) const
{
    return m_drag.active() && acceptDrop(m_entries, m_pages.firstEntry(), point, m_type).has_value();
}

void MovableForm::PaintBox1DragDrop(QPoint point)
{
    const auto target = acceptDrop(m_entries, m_pages.firstEntry(), point, m_type);
    // The drop goes through only if acceptDrop names a target and a drag is active; otherwise the
    // drag simply ends.
    if (target && m_drag.active())
        Sukeist(*target);
    else
        m_drag = {}; // a refused drop has no effect
}

void MovableForm::Sukeist(DropTarget target)
{
    // applyDrop changes the entries according to the type; the drag ends whether or not the texts
    // changed.
    applyDrop(m_entries, m_drag.entry, m_drag.fromBank, target, m_type);
    m_drag = {};
    PaintBox1->update(); // both boxes show their new texts
}

bool MovableForm::PaintBox1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (m_drag.active() && !m_keyboardPick)
        return false; // the mouse is moving a word
    const MovableKeyboard::Outcome outcome =
        m_keys.key(key, modifiers, m_entries, m_drag, m_pages.firstEntry(), m_type);
    switch (outcome) {
    case MovableKeyboard::Outcome::Ignored:
        return false;
    case MovableKeyboard::Outcome::LeaveForward:
    case MovableKeyboard::Outcome::LeaveBackward:
        // On to the button after the last box, or back to it before the first.
        PaintBox1->update();
        focusNextPrevChild(outcome == MovableKeyboard::Outcome::LeaveForward);
        return true;
    // A word picked by the keyboard is marked as such, so the mouse release and the cursor leave
    // it alone. A drop, a refusal or a put-back clears the mark, and a move keeps it.
    case MovableKeyboard::Outcome::Picked:
        m_keyboardPick = true;
        break;
    case MovableKeyboard::Outcome::Dropped:
    case MovableKeyboard::Outcome::Refused:
    case MovableKeyboard::Outcome::PutBack:
        m_keyboardPick = false;
        break;
    case MovableKeyboard::Outcome::Moved:
        break;
    }
    PaintBox1->update();
    // Tells assistive technology which stop now has the focus, after every key the model handled.
    notifyItemFocus(PaintBox1, m_keys.focusIndex());
    return true;
}

void MovableForm::PaintBox1FocusIn(bool forward)
{
    // Enters at the first stop when forward is true and at the last otherwise, then announces that
    // stop.
    m_keys.enter(forward);
    notifyItemFocus(PaintBox1, m_keys.focusIndex());
}

void MovableForm::keyPressEvent(QKeyEvent *event)
{
    // Esc does not end the exercise by accident; the window manager's close command (Alt+F4) does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
