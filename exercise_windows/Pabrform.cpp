#include "Pabrform.h"

#include "ExerciseTexts.h"
#include "FontChooser.h"
#include "Help.h"
#include "JetButton.h"
#include "Konstant.h"
#include "Settings.h"
#include "Sound.h"
#include "Store.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// The text area: draws the laid-out page and passes the mouse on to the window.
class UnderlineArea : public QWidget
{
public:
    explicit UnderlineArea(TTestoSuIsbrPabrZodziaisForma *form) : QWidget(form), m_form(form)
    {
        setMouseTracking(true);
    }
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

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (!m_page || !m_items)
            return;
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
      BitBtn1(new TJetButton(this)), BitBtn2(new TJetButton(this))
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
    Image2->lower();
    for (TJetButton *b : {BitBtn1, BitBtn2})
        setNextButtonPictures(b);
    BitBtn2->hide();
    connect(BitBtn1, &TJetButton::clicked, this, &TTestoSuIsbrPabrZodziaisForma::BitBtn1Click);
    connect(BitBtn2, &TJetButton::clicked, this, &TTestoSuIsbrPabrZodziaisForma::BitBtn2Click);
    addHelpEntry(this, HelpTopics::Underline);

    loadStoreTable(Table1, StoreTable::Underline);
}

TTestoSuIsbrPabrZodziaisForma::~TTestoSuIsbrPabrZodziaisForma()
{
    Table1.close();
}

QWidget *TTestoSuIsbrPabrZodziaisForma::textArea() const
{
    return PaintBox1;
}

bool TTestoSuIsbrPabrZodziaisForma::prepare(int id)
{
    if (!Table1.findKey({id})) // the first field, Id
        return false;
    const QString text = Table1.asText(QStringLiteral("Tekstas")).left(UnderlineTextLimit);
    const FontSettings font = readFontSettings(Settings(SettingsFile), FontKind::Underline);
    BaseFont = windowFont(font, QApplication::font());
    m_color = colorFromSetting(font.color);
    m_measure = std::make_unique<FontMeasure>(BaseFont);
    HotWord = -1;
    Strike = Table1.asText(QStringLiteral("PabrIsbr")) != ExerciseTexts::Underline;

    Label1->setText(Table1.asText(2));
    Label1->setFont(BaseFont);
    const QString caption = Table1.asText(1);
    setWindowTitle(caption == ExerciseTexts::StoredTestCaption ? ExerciseTexts::ExerciseCaption : caption);
    PaintBox1->setFont(BaseFont);

    m_items = buildWordList(text);
    m_pages.reset(int(m_items.size()));
    m_prepared = true;

    // The stored outer size; one too small for the heading, a line of text and the buttons gets the
    // form's own size, so the finish button can always be reached.
    const QSize stored(storedPixels(Table1, QStringLiteral("Lango ilgis")),
                       storedPixels(Table1, QStringLiteral("Lango aukstis")));
    const QSize client = clientSizeFor(stored);
    const int headingHeight = Label1->sizeHint().height();
    const int buttonTop = stored.height() - BitBtn1->height() - 30;
    const int areaHeight = buttonTop - (headingHeight + 4) - 3;
    const int areaWidth = stored.width() - 42;
    const int lineHeight = m_measure->height({});
    const bool usable = client.width() > 0 && client.height() > 0 && areaHeight >= lineHeight &&
                        areaWidth >= lineHeight && stored.width() - BitBtn1->width() - 10 >= 0;
    const QSize size = usable ? client : DesignClientSize;
    setFixedSize(size);
    FormResize();
    return true;
}

void TTestoSuIsbrPabrZodziaisForma::FormResize()
{
    const QSize outer = outerSizeOf(size());
    Label1->setGeometry(0, 0, width(), Label1->sizeHint().height());
    for (TJetButton *b : {BitBtn1, BitBtn2})
        b->move(outer.width() - b->width() - 10, outer.height() - b->height() - 30);
    const int top = Label1->height() + 4;
    PaintBox1->setGeometry(15, top, outer.width() - 42, BitBtn1->y() - top - 3);
    Image2->setGeometry(0, height() - 77, width(), 77);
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
    PaintBox1->setContent(&m_page, &m_items, m_measure->font({}), m_color, Strike);
    const bool more = m_pages.offersNextPage();
    BitBtn1->setVisible(more);
    BitBtn2->setVisible(!more);
}

void TTestoSuIsbrPabrZodziaisForma::PaintBox1MouseMove(QPoint point)
{
    HotWord = underlineHitTest(m_items, m_pages.start(m_pages.current()), m_pages.end(), point);
    if (HotWord >= 0)
        PaintBox1->setCursor(Qt::UpArrowCursor);
    else
        PaintBox1->unsetCursor();
}

void TTestoSuIsbrPabrZodziaisForma::PaintBox1MouseDown(QPoint point, Qt::MouseButton button)
{
    PaintBox1MouseMove(point);
    if (button != Qt::LeftButton || HotWord < 0)
        return;
    WordItem &item = m_items[size_t(HotWord)];
    item.PupilMarked = !item.PupilMarked;
    playRandomSound(UnderlineDir +
                    (item.PupilMarked ? QStringLiteral("Garsai/BRAUK/") : QStringLiteral("Garsai/TRINT/")));
    PaintBox1->update(QRect(item.X, item.Y, item.Width + 2, item.Height));
}

void TTestoSuIsbrPabrZodziaisForma::BitBtn1Click()
{
    if (m_pages.nextPage()) {
        HotWord = -1;
        layoutPage();
    }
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
    right += s.right;
    total += s.total;
}

bool TTestoSuIsbrPabrZodziaisForma::Execute(int id, int &right, int &total)
{
    if (!prepare(id))
        return false;
    centreOnScreen(this);
    exec(); // closed by the finish button or the window manager's close command: scored all the same
    score(right, total);
    return true;
}
