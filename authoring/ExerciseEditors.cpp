/*
 * Chooses the editor class for an exercise kind and builds it on the stack, so each editor lives
 * only for its Execute call. makeExerciseEditors hands this chooser out behind the ExerciseEditors
 * interface.
 */
#include "ExerciseEditors.h"

#include "Isbrt.h"
#include "Meniut.h"
#include "Nest.h"
#include "Paprt.h"

namespace {

// Creates the kind's editor, runs it and destroys it when it has closed.
class KindEditors : public ExerciseEditors
{
public:
    KindEditors(TKlausDlg &ask, QWidget *parent) : m_ask(ask), m_parent(parent) {}
    void edit(ExerciseKind kind, const QString &idText) override
    {
        switch (kind) {
        case ExerciseKind::Theory:
            run<TTeorijosTForm>(idText);
            break;
        case ExerciseKind::Simple:
            run<TPaprTestKur>(idText);
            break;
        case ExerciseKind::Movable:
            run<TTestoSuNesiojZodForma>(idText);
            break;
        case ExerciseKind::Underline:
            run<TTestoSuIsbrZodzApras>(idText);
            break;
        }
    }

private:
    // Every editor type must be constructible from the question dialog and the parent and must
    // have an Execute that takes the Id text. The editor is destroyed when run returns.
    template <typename Editor> void run(const QString &idText)
    {
        Editor editor(m_ask, m_parent);
        editor.Execute(idText);
    }

    TKlausDlg &m_ask;
    QWidget *m_parent;
};

} // namespace

std::unique_ptr<ExerciseEditors> makeExerciseEditors(TKlausDlg &ask, QWidget *parent)
{
    return std::make_unique<KindEditors>(ask, parent);
}
