#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The search for a menu element by the beginning of its text.
class TPaieskosForma : public QDialog
{
    Q_OBJECT
public:
    explicit TPaieskosForma(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};
