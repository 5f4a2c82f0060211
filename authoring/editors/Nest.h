/*
 * Declares the movable-words editor: one Table holding the exercise record, and pointers to the
 * controls the constructor binds to its fields. previewKind reports ExerciseKind::Movable and
 * previewTables returns that one table paired with StoreTable::Movable.
 */
#pragma once

#include "EditorWindow.h"
#include "Table.h"

class DbEdit;
class DbMemo;
class DbRadioGroup;
class QGroupBox;
class QLabel;
class QPushButton;

// The movable-words editor: type, window size, box width, task, sentences and words of one exercise.
class TTestoSuNesiojZodForma : public ExerciseEditor
{
    Q_OBJECT
public:
    explicit TTestoSuNesiojZodForma(TKlausDlg &ask, QWidget *parent = nullptr);
    void Execute(const QString &id);

    Table TestoAprasTable;
    DbRadioGroup *DBRadioGroup1;
    QGroupBox *GroupBox1;
    QGroupBox *GroupBox2;
    DbEdit *DBEdit1;
    DbEdit *DBEdit2;
    DbEdit *DBEdit3;
    DbEdit *EditUzduotis;
    DbMemo *MemoSakiniai;
    DbMemo *MemoZodziai;
    QLabel *MarkupNote;
    QPushButton *PreviewButton;

protected:
    void FormCreate();
    void FormClose() override;
    void closeTables() override;
    ExerciseKind previewKind() const override { return ExerciseKind::Movable; }
    ExerciseRecords previewTables() override;

private:
    void updateNote();
};
