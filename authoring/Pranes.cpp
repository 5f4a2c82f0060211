/*
 * Builds a reusable yes/no question and runs it. The constructor lays out a read-only message pane
 * inside a sunken frame above the buttons. Ask then sets the text, the buttons, the owner and the
 * position for each question, runs it modally and reparents the dialog back to m_home. "Taip"
 * gives Accepted, "Ne" Rejected, and "Atšaukti", Esc and the close command give Dismissed.
 */
#include "Pranes.h"

#include "AuthoringTexts.h"
#include "FontChooser.h"
#include "Messages.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TKlausDlg::TKlausDlg(QWidget *parent)
    : QDialog(parent), Teiginys(new QPlainTextEdit), TaipBtn(new QPushButton(AuthoringTexts::Yes)),
      NeBtn(new QPushButton(AuthoringTexts::No)), AtsauktiBtn(new QPushButton(AuthoringTexts::BackToWindow)),
      m_home(parent)
{
    // The title hint is requested without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(380, 150);

    auto *bevel = new QFrame;
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Teiginys->setReadOnly(true);
    Teiginys->setFrameStyle(QFrame::NoFrame);
    Teiginys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Teiginys->setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 10));
    // Without focus the message pane never takes Enter or the arrow keys from the buttons.
    Teiginys->setFocusPolicy(Qt::NoFocus);
    QPalette p = Teiginys->palette();
    // The text area takes the button colour, so the message looks like a label rather than an
    // input field.
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    Teiginys->setPalette(p);
    auto *bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(6, 6, 6, 6);
    bevelLayout->addWidget(Teiginys);

    TaipBtn->setDefault(true);
    TaipBtn->setAutoDefault(true);
    NeBtn->setAutoDefault(false);
    connect(TaipBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Calls done directly, because reject() is overridden to answer Dismissed.
    connect(NeBtn, &QPushButton::clicked, this, [this] { done(Rejected); });
    AtsauktiBtn->setAutoDefault(false);
    // Hidden until Ask is called with offerCancel.
    AtsauktiBtn->hide();
    AtsauktiBtn->setObjectName(QStringLiteral("AtsauktiBtn"));
    connect(AtsauktiBtn, &QPushButton::clicked, this, [this] { done(Dismissed); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(TaipBtn);
    buttons->addSpacing(20);
    buttons->addWidget(NeBtn);
    buttons->addSpacing(20);
    buttons->addWidget(AtsauktiBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bevel, 1);
    layout->addLayout(buttons);
}

int TKlausDlg::Ask(const QString &message, const QString &title, DefaultButton defaultButton,
                   bool offerCancel)
{
    AtsauktiBtn->setVisible(offerCancel);
    setWindowTitle(title);
    Teiginys->setPlainText(message);
    // The owner: the window the teacher works in now. The dialog goes back home afterwards, so that it
    // never dies with an editor.
    QWidget *owner = messageOwner(QApplication::activeModalWidget());
    if (!owner && m_home && m_home->isVisible())
        owner = m_home->window();
    // setParent resets the window flags, so the current flags are passed to keep the widget a
    // dialog.
    if (owner && parentWidget() != owner)
        setParent(owner, windowFlags());
    // Centres on the owner's frame, or else on the screen's free area; with neither, the position
    // is left alone.
    const QRect area = owner ? owner->frameGeometry() : screen() ? screen()->availableGeometry() : QRect();
    if (area.isValid())
        move(area.center() - rect().center());
    QPushButton *focused = defaultButton == DefaultButton::Yes ? TaipBtn : NeBtn;
    // Exactly one button is the default, so Enter gives the answer chosen by defaultButton.
    TaipBtn->setDefault(focused == TaipBtn);
    NeBtn->setDefault(focused == NeBtn);
    focused->setFocus();
    exec();
    // Reparenting back after exec keeps the dialog from being deleted along with an editor that
    // owned it.
    if (parentWidget() != m_home)
        setParent(m_home, windowFlags());
    return result();
}

void TKlausDlg::reject()
{
    // Esc and the close command end the dialog with Dismissed rather than Rejected.
    done(Dismissed);
}

QString TKlausDlg::message() const
{
    return Teiginys->toPlainText();
}
