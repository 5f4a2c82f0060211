#pragma once

#include "EditorWindow.h"
#include "Table.h"

class DbEdit;
class DbMemo;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The underline/strike-out editor: mark kind, window size and caption, task heading and the marked text.
class TTestoSuIsbrZodzApras : public ExerciseEditor
{
    Q_OBJECT
public:
    explicit TTestoSuIsbrZodzApras(TKlausDlg &ask, QWidget *parent = nullptr);
    void Execute(const QString &id);

    Table TestoAprasTable;
    QGroupBox *RadioGroup1;
    QRadioButton *RBpabr;
    QRadioButton *RBisbr;
    QGroupBox *GroupBox1;
    DbEdit *DBEdit1;
    DbEdit *DBEdit2;
    DbEdit *EditCaption;
    DbEdit *EditAntraste;
    DbMemo *MemoTekstas;
    QLabel *MarkupNote;
    QPushButton *PreviewButton;

protected:
    void FormCreate();
    void FormClose() override;
    void closeTables() override;
    ExerciseKind previewKind() const override { return ExerciseKind::Underline; }
    ExerciseRecords previewTables() override;

private:
    bool m_storedStrike = false; // the kind the exercise had when the editor opened
    void updateNote();
    void takeMarkKind(); // the chosen kind into the record (edited), the stored value kept unless changed
};
