#pragma once

#include <QDialog>

class QLabel;

// The player's About window: one picture chosen at random from the About pictures folder.
class TApie : public QDialog
{
    Q_OBJECT
public:
    explicit TApie(QWidget *parent = nullptr);
    // Chooses and loads the picture, then shows the window modally. Throws AppError when the folder has
    // no picture; the window is then not shown.
    void ShowRandomPicture();
    // The choice and loading alone (ShowRandomPicture and tests).
    void loadRandomPicture();
    const QLabel *picture() const { return Image1; }
    QString pictureFile() const { return m_file; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *Image1;
    QString m_file;
};
