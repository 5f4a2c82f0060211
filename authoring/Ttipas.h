#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The kind chooser of a new exercise: a list-only drop-down of the four kind names, none chosen at first.
class TTTipoForma : public QDialog
{
    Q_OBJECT
public:
    explicit TTTipoForma(QWidget *parent = nullptr);
    // Shows the dialog modally. True, with the chosen kind name in `kind`, only when it was closed with
    // "Gerai" and a kind was chosen.
    bool Execute(QString &kind);

    QLabel *Label1;
    QComboBox *ComboBox1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};
