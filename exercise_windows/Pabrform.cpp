/*
 * Runs the word-marking exercise: the pupil underlines, or strikes out, words of a stored text by
 * clicking them or by moving to them with Tab and toggling them with keys. Execute calls prepare,
 * which reads the record, builds the word items and sizes the window, and then shows the window
 * modally and adds scoreUnderline's count. FormResize places the widgets and, once prepared, lays
 * out the current page again; UnderlineArea paints that page through pointers to the window's own
 * members. The area's mouse, key and focus events go to the window's PaintBox1 handlers, which
 * drive UnderlineKeyboard, the focus ring and the accessibility notices.
 */
#include "Pabrform.h"

#include "ExerciseRunner.h"
#include "ExerciseTexts.h"
#include "FocusOutline.h"
#include "FontChooser.h"
#include "Help.h"
#include "JetButton.h"
#include "Konstant.h"
#include "PaintedItemsAccessible.h"
#include "Settings.h"
#include "Sound.h"
#include "Store.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// The text area: draws the laid-out page and the keyboard's focus mark, and passes the mouse and the keys
// on to the window.
class UnderlineArea : public QWidget, public PaintedItems
{
public:
    // Mouse tracking lets moves without a pressed button reach PaintBox1MouseMove, so the cursor
    // changes over words. The area takes focus only by Tab, not by clicking.
    explicit UnderlineArea(TTestoSuIsbrPabrZodziaisForma *form) : QWidget(form), m_form(form)
    {
        setMouseTracking(true);
        setFocusPolicy(Qt::TabFocus);
        installPaintedItemsAccessibility();
    }
    // The window is going: from now on the area takes no events and shows no items.
    void detach() { m_form = nullptr; }
    // Only the pointers are kept, so the page and items must outlive their showing; the window
    // passes its m_page and m_items after every layout.
    void setContent(const UnderlinePage *page, const std::vector<WordItem> *items, QFont font, QColor color,
                    bool strike)
    {
        m_page = page;
        m_items = items;
        m_font = font;
        m_color = color;
        m_strike = strike;
        update();
    }
    // item is an index into the items, and setContent must have been called.
    QRect itemRect(int item) const
    {
        const WordItem &it = (*m_items)[size_t(item)];
        return QRect(it.X, it.Y, it.Width, it.Height);
    }

    // The accessible items are the keyboard stops, and there are none before setContent or after
    // detach. The name and rect below map a stop's position to its item and rely on this count
    // being zero when there is nothing to show.
    int accessibleItemCount() const override
    {
        return m_items && m_form ? int(m_form->keyboard().stops().size()) : 0;
    }
    QString accessibleItemName(int index) const override
    {
        return underlineItemName((*m_items)[size_t(m_form->keyboard().stops()[size_t(index)])], m_strike);
    }
    QRect accessibleItemRect(int index) const override
    {
        return itemRect(m_form->keyboard().stops()[size_t(index)]);
    }
    int accessibleFocusItem() const override { return m_form ? m_form->keyboard().focusIndex() : -1; }
    QAccessible::Role accessibleItemRole() const override { return QAccessible::CheckBox; }

protected:
    // The focus outline is drawn before the text, so the words lie over it. A piece of a marked
    // item gets underline, or strike-out when Strike is set; pieces with item -1 are always plain.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!m_page || !m_items)
            return;
        if (m_form->focusRing()->isVisible()) // under the text; the layer beneath shows what lies outside
            paintFocusOutline(p, m_form->focusRing()->ringRect());
        p.setPen(m_color);
        for (const UnderlinePage::Piece &piece : m_page->pieces) {
            QFont font = m_font;
            if (piece.item >= 0 && (*m_items)[size_t(piece.item)].PupilMarked) {
                font.setUnderline(!m_strike);
                font.setStrikeOut(m_strike);
            }
            p.setFont(font);
            p.drawText(QRect(piece.position, QSize(width(), height())), Qt::AlignLeft | Qt::AlignTop,
                       piece.text);
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        m_form->PaintBox1MouseMove(event->position().toPoint());
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        m_form->PaintBox1MouseDown(event->position().toPoint(), event->button());
    }
    // After detach the event is returned unhandled. Tab and Backtab are taken before
    // QWidget::event, which would otherwise move the focus to the next widget itself.
    bool event(QEvent *event) override
    {
        if (!m_form)
            return false;
        // Tab moves from word to word here; the area lets it go after the last word.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                keyPressEvent(key);
                return true;
            }
        }
        return QWidget::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        // Keys the window does not use go to QWidget's handler, which ignores them, so they reach
        // the dialog.
        if (!m_form->PaintBox1KeyDown(event->key(), event->modifiers()))
            QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        // forward is false only for a Backtab entry; the keyboard uses it to choose where to
        // start.
        m_form->PaintBox1FocusIn(event->reason() != Qt::BacktabFocusReason);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QWidget::focusOutEvent(event);
        m_form->PaintBox1FocusOut();
    }

private:
    TTestoSuIsbrPabrZodziaisForma *m_form;
    const UnderlinePage *m_page = nullptr;
    const std::vector<WordItem> *m_items = nullptr;
    QFont m_font;
    QColor m_color;
    bool m_strike = false;
};

TTestoSuIsbrPabrZodziaisForma::TTestoSuIsbrPabrZodziaisForma(QWidget *parent)
    : QDialog(parent), Label1(new QLabel(this)), PaintBox1(new UnderlineArea(this)), Image2(new QLabel(this)),
      BitBtn1(new TJetButton(this)), BitBtn2(new TJetButton(this)), m_ring(new FocusRing(PaintBox1))
{
    // A dialog border without border icons: the finish button closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowColour(this, Qt::white);
    resize(DesignClientSize);

    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette lp = Label1->palette();
    lp.setColor(QPalette::Window, QColor(167, 225, 162));
    lp.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Label1->setPalette(lp);
    Image2->setPixmap(windowPicture(QStringLiteral("juosta")));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The strip stays beneath the widgets it overlaps.
    Image2->lower();
    for (TJetButton *b : {BitBtn1, BitBtn2})
        setNextButtonPictures(b);
    // The two buttons share one place and only one is visible; layoutPage picks it by whether a
    // next page exists.
    BitBtn2->hide();
    connect(BitBtn1, &TJetButton::clicked, this, &TTestoSuIsbrPabrZodziaisForma::BitBtn1Click);
    connect(BitBtn2, &TJetButton::clicked, this, &TTestoSuIsbrPabrZodziaisForma::BitBtn2Click);
    addHelpEntry(this, HelpTopics::Underline);
    setAccessibleDescription(ExerciseTexts::UnderlineWindowDescription);
    PaintBox1->setAccessibleName(ExerciseTexts::UnderlineAreaName);
    PaintBox1->setAccessibleDescription(ExerciseTexts::UnderlineAreaDescription);
    Image2->setAccessibleName(ExerciseTexts::StripName);
    BitBtn1->setAccessibleName(ExerciseTexts::NextPageButton);
    BitBtn1->setAccessibleDescription(ExerciseTexts::NextPageButtonDescription);
    BitBtn2->setAccessibleName(ExerciseTexts::FinishButton);
    BitBtn2->setAccessibleDescription(ExerciseTexts::FinishButtonDescription);

    // The table must be open before prepare looks up a record.
    loadExerciseTable(Table1, StoreTable::Underline);
}

TTestoSuIsbrPabrZodziaisForma::~TTestoSuIsbrPabrZodziaisForma()
{
    PaintBox1->detach(); // the focus leaves it while the window is taken apart
    Table1.close();
}

QWidget *TTestoSuIsbrPabrZodziaisForma::textArea() const
{
    return PaintBox1;
}

FocusRing *TTestoSuIsbrPabrZodziaisForma::focusRing() const
{
    return m_ring;
}

bool TTestoSuIsbrPabrZodziaisForma::prepare(int id)
{
    // Without a record nothing is read and the window stays as it is.
    if (!Table1.findKey({id})) // the first field, Id
        return false;
    const QString text = Table1.asText(QStringLiteral("Tekstas")).left(UnderlineTextLimit);
    const FontSettings font = readFontSettings(Settings(SettingsFile), FontKind::Underline);
    BaseFont = windowFont(font, QApplication::font());
    m_color = colorFromSetting(font.color);
    m_measure = std::make_unique<FontMeasure>(BaseFont);
    // No word is under the mouse yet; Strike, read from the record, makes marks strike out instead
    // of underline.
    HotWord = -1;
    Strike = strikesOut(Table1.asText(QStringLiteral("PabrIsbr")));

    Label1->setText(Table1.asText(2));
    Label1->setFont(BaseFont);
    const QString caption = Table1.asText(1);
    // The stored test caption is replaced by the general exercise caption; any other caption is
    // shown as it is.
    setWindowTitle(caption == ExerciseTexts::StoredTestCaption ? ExerciseTexts::ExerciseCaption : caption);
    PaintBox1->setFont(BaseFont);

    m_items = buildWordList(text);
    m_pages.reset(int(m_items.size()));
    // Set before the sizing, so FormResize lays out the first page from here on.
    m_prepared = true;

    // The stored outer size; one too small for the heading, a line of text and the buttons gets the
    // form's own size, so the finish button can always be reached.
    const QSize stored = fitToScreen(QSize(storedPixels(Table1, QStringLiteral("Lango ilgis")),
                                           storedPixels(Table1, QStringLiteral("Lango aukstis"))),
                                     this);
    const QSize client = clientSizeFor(stored);
    const int headingHeight = Label1->sizeHint().height();
    // These mirror FormResize: the button top is 30 above the bottom, and the area starts 4 below
    // the heading, ends 3 above the button and is 42 narrower than the window. With a 600 × 400
    // size, 40-pixel buttons and a 30-pixel heading, the area is 293 high and 558 wide.
    const int buttonTop = stored.height() - BitBtn1->height() - 30;
    const int areaHeight = buttonTop - (headingHeight + 4) - 3;
    const int areaWidth = stored.width() - 42;
    const int lineHeight = m_measure->height({});
    const bool usable = client.width() > 0 && client.height() > 0 && areaHeight >= lineHeight &&
                        areaWidth >= lineHeight && stored.width() - BitBtn1->width() - 10 >= 0;
    const QSize size = usable ? client : DesignClientSize;
    setFixedSize(size);
    // Called directly, so the first page is laid out and the buttons are placed before the window
    // is shown.
    FormResize();
    PaintBox1->setFocus(); // the keyboard starts on the first word
    return true;
}

QStringList TTestoSuIsbrPabrZodziaisForma::fitNotes() const
{
    // Works on copies of the items and pages, so the shown page and the items' positions are left
    // alone. It needs prepare for the measure, and the area's final size.
    std::vector<WordItem> items = m_items;
    UnderlinePages pages;
    pages.reset(int(items.size()));
    // Pages are laid out in turn until one leaves nothing over, one cannot place even its first
    // word, or no page slot is left. The last two notes name the first word left out.
    for (;;) {
        const int start = pages.start(pages.current());
        const UnderlinePage page = pages.layoutCurrent(items, PaintBox1->size(), *m_measure);
        if (page.next < 0)
            return {};
        if (page.next == start) // not even its first word fits: every later page would stay empty
            return {ExerciseTexts::wordWiderThanArea(items[size_t(start)].Text)};
        if (!pages.nextPage())
            return {
                ExerciseTexts::textBeyondPages(UnderlinePages::MaxPage + 1, items[size_t(page.next)].Text)};
    }
}

void TTestoSuIsbrPabrZodziaisForma::FormResize()
{
    const QSize outer = outerSizeOf(size());
    // Both buttons sit 10 from the right and 30 from the bottom of the outer size. The text area
    // fills the space from below the heading to 3 above the button, and the strip takes the bottom
    // 77 pixels.
    Label1->setGeometry(0, 0, width(), Label1->sizeHint().height());
    for (TJetButton *b : {BitBtn1, BitBtn2})
        b->move(outer.width() - b->width() - 10, outer.height() - b->height() - 30);
    const int top = Label1->height() + 4;
    PaintBox1->setGeometry(15, top, outer.width() - 42, BitBtn1->y() - top - 3);
    Image2->setGeometry(0, height() - 77, width(), 77);
    // The page depends on the area's size, so every resize after prepare lays it out again.
    if (m_prepared)
        layoutPage();
}

void TTestoSuIsbrPabrZodziaisForma::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TTestoSuIsbrPabrZodziaisForma::layoutPage()
{
    m_page = m_pages.layoutCurrent(m_items, PaintBox1->size(), *m_measure);
    // The area gets pointers to the new page and the items, and the keyboard gets the new page's
    // stops. A focused area starts again at the first stop, since the old one may not be on this
    // page.
    PaintBox1->setContent(&m_page, &m_items, m_measure->font({}), m_color, Strike);
    m_keys.setPage(m_items, m_page);
    if (PaintBox1->hasFocus())
        m_keys.enter(true);
    showFocusRing();
    const bool more = m_pages.offersNextPage();
    BitBtn1->setVisible(more);
    BitBtn2->setVisible(!more);
}

void TTestoSuIsbrPabrZodziaisForma::PaintBox1MouseMove(QPoint point)
{
    // Only the current page's items, from its start to m_pages.end(), can be hit; HotWord is -1
    // off the words.
    HotWord = underlineHitTest(m_items, m_pages.start(m_pages.current()), m_pages.end(), point);
    if (HotWord >= 0)
        PaintBox1->setCursor(Qt::UpArrowCursor);
    else
        PaintBox1->unsetCursor();
}

void TTestoSuIsbrPabrZodziaisForma::PaintBox1MouseDown(QPoint point, Qt::MouseButton button)
{
    // The press is hit-tested itself, so a click works without a move before it.
    PaintBox1MouseMove(point);
    if (button != Qt::LeftButton || HotWord < 0)
        return;
    markItem(HotWord);
}

void TTestoSuIsbrPabrZodziaisForma::markItem(int item)
{
    // toggleMark gives the new state, which picks the sound folder: BRAUK when marked, TRINT when
    // cleared.
    const bool marked = toggleMark(m_items, item);
    playRandomSound(UnderlineDir +
                    (marked ? QStringLiteral("Garsai/BRAUK/") : QStringLiteral("Garsai/TRINT/")));
    const WordItem &it = m_items[size_t(item)];
    // Only the item's rect, widened by 2 pixels, is repainted.
    PaintBox1->update(QRect(it.X, it.Y, it.Width + 2, it.Height));
    const auto &stops = m_keys.stops();
    const auto stop = std::find(stops.begin(), stops.end(), item);
    // Accessibility hears of the change only when the item is a keyboard stop, and by the stop's
    // position among the stops.
    if (stop != stops.end())
        notifyItemChanged(PaintBox1, int(stop - stops.begin()));
}

bool TTestoSuIsbrPabrZodziaisForma::PaintBox1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    const UnderlineKeyboard::Outcome outcome = m_keys.key(key, modifiers);
    switch (outcome) {
    case UnderlineKeyboard::Outcome::Moved:
        showFocusRing();
        notifyItemFocus(PaintBox1, m_keys.focusIndex());
        return true;
    case UnderlineKeyboard::Outcome::Toggle:
        markItem(m_keys.focusedItem());
        return true;
    case UnderlineKeyboard::Outcome::LeaveForward:
    case UnderlineKeyboard::Outcome::LeaveBackward:
        // On to the button after the last word, or back to it before the first.
        showFocusRing();
        // The ring is updated first; focusNextPrevChild then moves the focus forward or back along
        // the dialog's chain.
        focusNextPrevChild(outcome == UnderlineKeyboard::Outcome::LeaveForward);
        return true;
    case UnderlineKeyboard::Outcome::Ignored:
        // False lets the area pass the key on to the dialog.
        return false;
    }
    return false;
}

void TTestoSuIsbrPabrZodziaisForma::PaintBox1FocusIn(bool forward)
{
    m_keys.enter(forward);
    showFocusRing();
    notifyItemFocus(PaintBox1, m_keys.focusIndex());
}

void TTestoSuIsbrPabrZodziaisForma::PaintBox1FocusOut()
{
    // showFocusRing hides the ring once the area no longer has focus.
    showFocusRing();
}

void TTestoSuIsbrPabrZodziaisForma::showFocusRing()
{
    const int item = m_keys.focusedItem();
    // The ring shows only while the area has focus and a word is focused. The whole area is
    // repainted because the outline is drawn beneath the text.
    if (PaintBox1->hasFocus() && item >= 0)
        m_ring->showAround(PaintBox1->itemRect(item));
    else
        m_ring->hide();
    PaintBox1->update();
}

void TTestoSuIsbrPabrZodziaisForma::BitBtn1Click()
{
    // Read before the layout, which may hide this button on the last page.
    const bool fromKeyboard = BitBtn1->hasFocus();
    // When no further page slot exists, the page stays as it is.
    if (m_pages.nextPage()) {
        HotWord = -1;
        layoutPage();
    }
    if (fromKeyboard)
        PaintBox1->setFocus(Qt::TabFocusReason); // the keyboard goes on with the new page's first word
}

void TTestoSuIsbrPabrZodziaisForma::BitBtn2Click()
{
    accept();
}

void TTestoSuIsbrPabrZodziaisForma::keyPressEvent(QKeyEvent *event)
{
    // Esc does not end the exercise by accident; the window manager's close command (Alt+F4) does.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TTestoSuIsbrPabrZodziaisForma::score(int &right, int &total) const
{
    const Score s = scoreUnderline(m_items);
    // Added to the caller's counters, not assigned.
    right += s.right;
    total += s.total;
}

bool TTestoSuIsbrPabrZodziaisForma::Execute(int id, int &right, int &total)
{
    // Without a record the window is never shown and the counters are left untouched.
    if (!prepare(id))
        return false;
    centreOnScreen(this);
    exec(); // closed by the finish button or the window manager's close command: scored all the same
    score(right, total);
    return true;
}
