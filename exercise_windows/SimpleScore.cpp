/*
 * Counts a simple exercise's score from its two lists of answers: wrong checked check boxes
 * subtract, so right can drop below zero, while radio buttons only ever add.
 */
#include "SimpleScore.h"

SimpleScore scoreSimple(const std::vector<AnswerEntry> &radioButtons,
                        const std::vector<AnswerEntry> &checkBoxes)
{
    SimpleScore score;
    for (const AnswerEntry &e : checkBoxes) {
        if (e.checked)
            score.right += e.correct ? 1 : -1;
        if (e.correct)
            ++score.total;
    }
    for (const AnswerEntry &e : radioButtons) {
        if (!e.correct)
            continue;
        ++score.total;
        if (e.checked)
            ++score.right;
    }
    return score;
}
