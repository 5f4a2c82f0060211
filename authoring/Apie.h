#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The authoring program's About box: the system's and the program's names, the program's picture, and one
// button that closes it.
class TAboutBox : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);
    void OKButtonClick();

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *Version;
    QLabel *Label1;
    QLabel *ProductName;
    QLabel *AuthorLabel;
    QPushButton *OKButton;
};
