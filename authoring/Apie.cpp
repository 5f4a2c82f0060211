/*
 * Builds the fixed-size About dialog by hand: a raised panel holding a picture and four labels at
 * set pixel positions, and below it one default button that accepts the dialog. Two local helpers
 * make the fonts and the labels. The constructor then centres the dialog on its screen when it has
 * one.
 */
#include "Apie.h"

#include "AuthoringTexts.h"
#include "FontChooser.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// A font from the family localFontFamily returns for the classic dialog face, at the given point
// size and weight.
QFont sansSerif(int points, bool bold)
{
    QFont f(localFontFamily(QStringLiteral("MS Sans Serif")), points);
    f.setBold(bold);
    return f;
}

// Each label is parented to the panel and gets black text whatever the palette's theme. It is
// sized to its text only after the move, so a longer text widens the label instead of being
// clipped.
QLabel *label(QWidget *parent, const QString &text, const QFont &font, QPoint at)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->move(at);
    l->adjustSize();
    return l;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent), Panel1(new QFrame(this)), ProgramIcon(new QLabel(Panel1)),
      OKButton(new QPushButton(AuthoringTexts::AboutOk, this))
{
    setWindowTitle(AuthoringTexts::AboutCaption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(362, 162);
    setFont(sansSerif(8, false));

    Panel1->setGeometry(4, 8, 354, 113);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setAlignment(Qt::AlignCenter);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/authoring-pictures/apie.bmp")));
    Version = label(Panel1, AuthoringTexts::AboutSystem, sansSerif(11, true), {80, 8});
    Label1 = label(Panel1, AuthoringTexts::AboutSubtitle, sansSerif(8, false), {80, 24});
    ProductName = label(Panel1, AuthoringTexts::AboutProduct, sansSerif(10, true), {80, 48});
    AuthorLabel = label(Panel1, AuthoringTexts::AboutAuthor, sansSerif(10, false), {48, 88});

    OKButton->setGeometry(132, 130, 98, 27);
    OKButton->setDefault(true);
    OKButton->setFocus();
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // Moves the centre of the dialog's own rectangle onto the centre of the screen's available
    // area; with no screen the dialog stays where the window system puts it.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TAboutBox::OKButtonClick()
{
    accept();
}
