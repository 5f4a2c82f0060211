/*
 * A button drawn from two pixmaps whose white pixels are made transparent. setPictures stores both
 * and sizes the button to them, enter and leave events set or clear m_hot, and paintEvent draws
 * the hover picture while hot (when one was given), centred, then a focus outline when the button
 * has focus.
 */
#include "JetButton.h"

#include "FocusOutline.h"
#include "Picture.h"

#include <QBitmap>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>

TJetButton::TJetButton(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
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
    // Without a picture the hint is a fixed 59×69.
    return m_normal.isNull() ? QSize(59, 69) : m_normal.size();
}

void TJetButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &picture = (m_hot && !m_hover.isNull()) ? m_hover : m_normal;
    // Centred with integer division: a 40-wide picture in a 59-wide button starts at x = 9.
    painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
    // The painter is ended before paintWidgetFocusOutline draws on the same widget.
    painter.end();
    if (hasFocus())
        paintWidgetFocusOutline(this);
}

void TJetButton::keyPressEvent(QKeyEvent *event)
{
    // Enter and Return click once per press; auto-repeat events are ignored, so holding the key
    // does not click again.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event); // Space presses and releases the button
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
