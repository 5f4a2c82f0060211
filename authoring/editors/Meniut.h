#pragma once

#include "EditorWindow.h"
#include "Table.h"

class DbMemo;
class QLabel;
class QPushButton;

// The theory editor: the text of one theory exercise, typed in one box with the markup of the book window.
class TTeorijosTForm : public ExerciseEditor
{
    Q_OBJECT
public:
    explicit TTeorijosTForm(TKlausDlg &ask, QWidget *parent = nullptr);
    // Shows the exercise with the Id (as text, leading zeros allowed) modally; returns once the editor has
    // closed and written its table.
    void Execute(const QString &id);

    Table TeorijaTable;
    DbMemo *DBMemo1;
    QLabel *MarkupNote;
    QPushButton *PreviewButton;

protected:
    void FormCreate();
    void FormClose() override;
    void closeTables() override;
    ExerciseKind previewKind() const override { return ExerciseKind::Theory; }
    ExerciseRecords previewTables() override;

private:
    void updateNote();
};
