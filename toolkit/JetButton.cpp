#include "JetButton.h"

#include "Picture.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QPainter>

TJetButton::TJetButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void TJetButton::setPictures(const QPixmap &normal, const QPixmap &hover)
{
    m_normal = withWhiteTransparent(normal);
    m_hover = withWhiteTransparent(hover);
    resize(sizeHint());
    update();
}

QSize TJetButton::sizeHint() const
{
    return m_normal.isNull() ? QSize(59, 69) : m_normal.size();
}

void TJetButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &picture = (m_hot && !m_hover.isNull()) ? m_hover : m_normal;
    painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
}

void TJetButton::enterEvent(QEnterEvent *event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TJetButton::leaveEvent(QEvent *event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}
