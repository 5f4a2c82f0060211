#pragma once

#include "Settings.h"

#include <QDialog>
#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The player's settings dialog: the font of each exercise kind and the main window's background picture,
// written to the settings file when confirmed.
class TProgNustForm : public QDialog
{
    Q_OBJECT
public:
    explicit TProgNustForm(QWidget *parent = nullptr);

    struct FontRow
    {
        FontKind kind;
        QLineEdit *face = nullptr;
        QLineEdit *size = nullptr;
        QPushButton *change = nullptr;
        int color = 0;
    };
    const FontRow &row(int index) const { return m_rows[size_t(index)]; }
    QString backgroundName() const { return m_background; }
    QRadioButton *backgroundButton(int index) const { return m_backgrounds[size_t(index)]; }
    QPushButton *okButton() const { return BitBtn1; }
    QPushButton *cancelButton() const { return BitBtn2; }
    QPushButton *helpButton() const { return BitBtn3; }

    void changeFont(int rowIndex); // Button1Click to Button4Click
    void BitBtn1Click();           // "Gerai"

private:
    void FormCreate();

    std::array<FontRow, 4> m_rows;
    std::array<QRadioButton *, 5> m_backgrounds{};
    QButtonGroup *m_backgroundGroup;
    QString m_background;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;
};
