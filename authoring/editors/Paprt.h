#pragma once

#include "EditorWindow.h"
#include "Table.h"

class DbEdit;
class DbGrid;
class DbListBox;
class DbNavigator;
class DbRadioGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The simple exercise editor: the window record, its questions one at a time, and the current question's
// answers, on three linked tables.
class TPaprTestKur : public ExerciseEditor
{
    Q_OBJECT
public:
    explicit TPaprTestKur(TKlausDlg &ask, QWidget *parent = nullptr);
    void Execute(const QString &id);

    Table LangTable;
    Table KlausTable;
    Table AtsakTable;

    DbEdit *DBEdit1, *DBEdit2, *DBEdit3;
    DbNavigator *DBNavigator1;
    DbEdit *EditIlgis, *EditAukstis, *EditX, *EditY, *EditKlausimas;
    DbListBox *DBListBox1;
    DbGrid *DBGrid1;
    DbEdit *DBEdit5, *DBEdit4, *DBEdit6;
    DbRadioGroup *DBRadioGroup1;
    QLineEdit *PrY, *Zingsn;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QPushButton *Keisti;
    QPushButton *PreviewButton;
    QLabel *MarkupNote;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void KeistiClick();
    void InputState();

protected:
    void FormCreate();
    void FormClose() override;
    void closeTables() override;
    ExerciseKind previewKind() const override { return ExerciseKind::Simple; }
    ExerciseRecords previewTables() override;

private:
    void buildTop(QWidget *panel);
    void buildQuestion(QWidget *panel);
    void buildAnswers(QWidget *panel);
    int m_id = 0;
};

// The whole number a re-spacing field holds: the number itself when it is one, otherwise the number its
// leading digits form (0 when there are none).
int leadingNumber(const QString &text);
