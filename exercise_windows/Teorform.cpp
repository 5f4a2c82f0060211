/*
 * Shows a theory text as the two facing pages of an open book. prepare() reads the record, builds
 * the font measure and the tokens, and resets m_book. showSpread() then lays out the current
 * spread and gives each page's layout to a TheoryPageView that paints it. The arrow pictures and
 * the page keys both go through Image2DblClick and Image3DblClick, which play a sound and turn the
 * page only when the book allows it. The page views keep pointers into m_book's layouts and
 * m_measure, so prepare() must have run before showSpread, fitNotes or a page key, all of which
 * dereference m_measure.
 */
#include "Teorform.h"

#include "AppError.h"
#include "ExerciseKeys.h"
#include "ExerciseRunner.h"
#include "ExerciseTexts.h"
#include "FontChooser.h"
#include "Help.h"
#include "Konstant.h"
#include "Messages.h"
#include "Picture.h"
#include "Settings.h"
#include "Sound.h"
#include "Store.h"
#include "TextPrinter.h"
#include "WindowFrame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>

// One page of the book: draws what the layout placed on it, on white.
class TheoryPageView : public QWidget
{
public:
    using QWidget::QWidget;
    // Keeps pointers, not copies, so each repaint draws whatever the layout holds at that moment.
    // The joined token texts keep their lead spaces, and simplified() collapses those runs for the
    // description.
    void setContent(const PageLayout *layout, const FontMeasure *measure, QColor color)
    {
        m_layout = layout;
        m_measure = measure;
        m_color = color;
        QString text;
        if (layout)
            for (const PlacedToken &t : layout->placed)
                text += t.text;
        setAccessibleDescription(text.simplified()); // a screen reader reads the page
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Before setContent, or after it is given null, the page stays plain white.
        if (!m_layout || !m_measure)
            return;
        p.setPen(m_color);
        for (const PlacedToken &t : m_layout->placed) {
            p.setFont(m_measure->font(t.style));
            // The box runs from the token to the view's right edge and is one line of its style
            // tall; TextDontClip keeps glyphs that reach past it.
            p.drawText(QRect(t.position, QSize(width() - t.position.x(), m_measure->height(t.style))),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.text);
        }
    }

private:
    const PageLayout *m_layout = nullptr;
    const FontMeasure *m_measure = nullptr;
    QColor m_color;
};

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    // Only the left button emits clicked, but every press still goes on to QLabel's own handling.
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

TTeorijosForma::TTeorijosForma(QWidget *parent)
    : QDialog(parent), Knyga(new QLabel(this)), PaintBox1(new TheoryPageView(this)),
      PaintBox2(new TheoryPageView(this)), Image2(new ClickablePicture(this)),
      Image3(new ClickablePicture(this))
{
    setWindowTitle(ExerciseTexts::TheoryCaption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(714, 518);
    setWindowColour(this, Qt::white);

    Knyga->move(8, 8);
    // The page views are exactly the sizes the book lays out for, so what is measured and what is
    // drawn share one area.
    PaintBox1->setGeometry(46, 32, TheoryBook::LeftPage.width(), TheoryBook::LeftPage.height());
    PaintBox2->setGeometry(400, 32, TheoryBook::RightPage.width(), TheoryBook::RightPage.height());
    Image2->setGeometry(31, 438, 59, 54);
    Image3->setGeometry(625, 427, 50, 63);
    Image2->setPixmap(withWhiteTransparent(windowPicture(QStringLiteral("rodykle_atgal"))));
    Image3->setPixmap(withWhiteTransparent(windowPicture(QStringLiteral("rodykle_pirmyn"))));
    Image2->adjustSize();
    Image3->adjustSize();
    Image2->setToolTip(ExerciseTexts::PreviousPage);
    Image3->setToolTip(ExerciseTexts::NextPage);
    // The arrows stay hidden until showSpread shows the ones the current spread allows.
    for (QLabel *arrow : {static_cast<QLabel *>(Image2), static_cast<QLabel *>(Image3)}) {
        arrow->setCursor(Qt::UpArrowCursor);
        arrow->hide();
    }
    setAccessibleDescription(ExerciseTexts::TheoryWindowDescription);
    Knyga->setAccessibleName(ExerciseTexts::BookPictureName);
    PaintBox1->setAccessibleName(ExerciseTexts::LeftPageName);
    PaintBox2->setAccessibleName(ExerciseTexts::RightPageName);
    Image2->setAccessibleName(ExerciseTexts::PreviousPage);
    Image3->setAccessibleName(ExerciseTexts::NextPage);
    Image2->setAccessibleDescription(ExerciseTexts::PreviousPageKeys);
    Image3->setAccessibleDescription(ExerciseTexts::NextPageKeys);
    // A single left press on either arrow turns the page.
    connect(Image2, &ClickablePicture::clicked, this, &TTeorijosForma::Image2DblClick);
    connect(Image3, &ClickablePicture::clicked, this, &TTeorijosForma::Image3DblClick);

    // The pop-up menu of the window, the book, the arrows and the pages.
    Pagalba1 = addHelpEntry(this, HelpTopics::Theory);
    auto *separator1 = new QAction(this);
    separator1->setSeparator(true);
    addAction(separator1);
    Spausdintiteorijosmediag1 = new QAction(ExerciseTexts::PrintTheory, this);
    Spausdintiteorijosmediag1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(Spausdintiteorijosmediag1, &QAction::triggered, this,
            &TTeorijosForma::Spausdintiteorijosmediag1Click);
    addAction(Spausdintiteorijosmediag1);
    auto *separator2 = new QAction(this);
    separator2->setSeparator(true);
    addAction(separator2);
    Udaryti1 = new QAction(ExerciseTexts::CloseTheory, this);
    // Escape accepts the dialog, which ends the exec() started in Execute.
    Udaryti1->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(Udaryti1, &QAction::triggered, this, &QDialog::accept);
    addAction(Udaryti1);

    // FormCreate.
    Knyga->setPixmap(loadPicture(TheoryDir + QStringLiteral("Piesin/knyga.bmp")));
    Knyga->adjustSize();
    // The book picture is lowered so the pages and arrows are drawn over it.
    Knyga->lower();
    loadExerciseTable(Table1, StoreTable::Theory);
}

TTeorijosForma::~TTeorijosForma()
{
    // The theory table opened in the constructor is closed with the window.
    Table1.close();
}

QWidget *TTeorijosForma::leftPage() const
{
    return PaintBox1;
}
QWidget *TTeorijosForma::rightPage() const
{
    return PaintBox2;
}

namespace {
// A token as the reader sees it: without its markers and lead.
QString tokenWord(QString token)
{
    // Strips every leading "$" and "#" marker, then trimmed() drops the lead spaces: "$#
    // žodis" gives "žodis".
    while (!token.isEmpty() && (token.front() == QLatin1Char('$') || token.front() == QLatin1Char('#')))
        token.remove(0, 1);
    return token.trimmed();
}
} // namespace

// Lays out a separate TheoryBook spread by spread with the same measure, leaving m_book and the
// shown spread untouched. It stops at the first spread without a next arrow. The last token is
// always the closing "~", so a note is made only when at least one real token remains. Example:
// with 50 tokens, a right page ending at 49 leaves only that "~" and gives no note, while one
// ending at 40 names token 40.
QStringList TTeorijosForma::fitNotes() const
{
    TheoryBook book;
    book.reset(Tokens);
    for (;;) {
        const int start = book.leftStart(book.spread());
        book.layoutSpread(*m_measure);
        const int next = book.right().next;
        if (!book.nextVisible())
            return next + 1 < Tokens.size()
                       ? QStringList{ExerciseTexts::textBeyondBook(tokenWord(Tokens[next]))}
                       : QStringList{};
        if (next == start) // not even its first word fits on a page: every later spread would stay empty
            return {ExerciseTexts::wordWiderThanPage(tokenWord(Tokens[start]))};
        book.next();
    }
}

bool TTeorijosForma::prepare(int id)
{
    // An unknown Id returns false before anything in the window changes.
    if (!Table1.findKey({id}))
        return false;
    m_text = Table1.asText(QStringLiteral("Teorija"));
    const FontSettings font = readFontSettings(Settings(SettingsFile), FontKind::Theory);
    BaseFont = windowFont(font, QApplication::font());
    m_color = colorFromSetting(font.color);
    // A new FontMeasure is built for this call's font, because its cached advances belong to one
    // font only.
    m_measure = std::make_unique<FontMeasure>(BaseFont);
    PaintBox1->setFont(BaseFont);
    PaintBox2->setFont(BaseFont);
    Tokens = tokenizeTheory(m_text); // the first 6000 characters
    // Every prepare starts the book again at spread 0 with all page starts zeroed.
    m_book.reset(Tokens);
    showSpread();
    return true;
}

bool TTeorijosForma::Execute(int id)
{
    if (!prepare(id))
        return false;
    // exec() blocks until the window closes, and only then does Execute return true.
    centreOnScreen(this);
    exec();
    return true;
}

void TTeorijosForma::showSpread()
{
    // The current spread is laid out again on every call, from its stored left start, so the
    // arrows always match the pages just drawn.
    m_book.layoutSpread(*m_measure);
    PaintBox1->setContent(&m_book.left(), m_measure.get(), m_color);
    PaintBox2->setContent(&m_book.right(), m_measure.get(), m_color);
    Image2->setVisible(m_book.previousVisible());
    Image3->setVisible(m_book.nextVisible());
}

void TTeorijosForma::Image2DblClick()
{
    // The sound plays before the check, so a click that cannot turn the page still sounds.
    playRandomSound(TheoryDir + QStringLiteral("Garsai/"));
    if (m_book.previous())
        showSpread();
}

void TTeorijosForma::Image3DblClick()
{
    playRandomSound(TheoryDir + QStringLiteral("Garsai/"));
    // next() refuses only beyond MaxSpread; whether the text goes on is decided by nextVisible,
    // through the arrow being shown.
    if (m_book.next())
        showSpread();
}

void TTeorijosForma::keyPressEvent(QKeyEvent *event)
{
    // The page keys do what a click on the arrow that is shown does.
    const PageTurn turn = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)
                              ? PageTurn::None
                              : theoryPageTurn(event->key(), m_book);
    if (turn == PageTurn::Next)
        Image3DblClick();
    else if (turn == PageTurn::Previous)
        Image2DblClick();
    else
        QDialog::keyPressEvent(event);
}

void TTeorijosForma::Spausdintiteorijosmediag1Click()
{
    runReported(this, [this] {
        QPrinter printer;
        printer.setDocName(ExerciseTexts::TheoryPrintJob);
        // A false return from choosePrinter ends the job with nothing printed.
        if (!choosePrinter(printer, this))
            return;
        TextPrinter out(printer);
        // Prints the whole stored text, not only the part the book lays out, with the bold markers
        // removed.
        for (const QString &line : theoryPrintLines(m_text))
            out.writeLine(line);
        out.end();
    });
}
