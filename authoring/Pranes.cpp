#include "Pranes.h"

#include "AuthoringTexts.h"
#include "FontChooser.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TKlausDlg::TKlausDlg(QWidget *parent)
    : QDialog(parent), Teiginys(new QPlainTextEdit), TaipBtn(new QPushButton(AuthoringTexts::Yes)),
      NeBtn(new QPushButton(AuthoringTexts::No))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(380, 150);

    auto *bevel = new QFrame;
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Teiginys->setReadOnly(true);
    Teiginys->setFrameStyle(QFrame::NoFrame);
    Teiginys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Teiginys->setFont(QFont(localFontFamily(QStringLiteral("MS Sans Serif")), 10));
    Teiginys->setFocusPolicy(Qt::NoFocus);
    QPalette p = Teiginys->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    Teiginys->setPalette(p);
    auto *bevelLayout = new QVBoxLayout(bevel);
    bevelLayout->setContentsMargins(6, 6, 6, 6);
    bevelLayout->addWidget(Teiginys);

    TaipBtn->setDefault(true);
    TaipBtn->setAutoDefault(true);
    NeBtn->setAutoDefault(false);
    connect(TaipBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NeBtn, &QPushButton::clicked, this, &QDialog::reject); // also Esc
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(TaipBtn);
    buttons->addSpacing(20);
    buttons->addWidget(NeBtn);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(bevel, 1);
    layout->addLayout(buttons);
}

int TKlausDlg::Ask(const QString &message, const QString &title)
{
    setWindowTitle(title);
    Teiginys->setPlainText(message);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    TaipBtn->setFocus();
    exec();
    return result();
}

QString TKlausDlg::message() const
{
    return Teiginys->toPlainText();
}
