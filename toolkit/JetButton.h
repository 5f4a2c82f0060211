#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A bitmap button: one picture at rest, another while the mouse pointer is over it. White is the
// transparent colour of both pictures. It is as large as its picture unless given another size.
// Tab reaches it (a click does not take the focus); with the focus it shows the focus ring and
// Space, Enter or Return press it.
class TJetButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TJetButton(QWidget *parent = nullptr);
    void setPictures(const QPixmap &normal, const QPixmap &hover);
    bool isHot() const { return m_hot; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap m_normal, m_hover;
    bool m_hot = false;
};
