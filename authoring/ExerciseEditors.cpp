#include "ExerciseEditors.h"

#include "AuthoringTexts.h"
#include "Messages.h"

namespace {

class PendingEditors : public ExerciseEditors
{
public:
    explicit PendingEditors(QWidget *parent) : m_parent(parent) {}
    void edit(ExerciseKind, const QString &) override
    {
        showMessage(m_parent, AuthoringTexts::EditorMissing, AuthoringTexts::AppTitle,
                    MessageIcon::Information);
    }

private:
    QWidget *m_parent;
};

} // namespace

// the real editors
std::unique_ptr<ExerciseEditors> makeExerciseEditors(TKlausDlg &, QWidget *parent)
{
    return std::make_unique<PendingEditors>(parent);
}
