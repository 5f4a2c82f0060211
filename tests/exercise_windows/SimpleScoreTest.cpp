/*
 * Feeds scoreSimple tables of radio and check-box answers and compares the right and total counts
 * it returns for each case, naming any failing case.
 */
#include "SimpleScore.h"

#include <gtest/gtest.h>

TEST(SimpleScore, CheckBoxesAndRadioButtons)
{
    struct Case
    {
        const char *name;
        std::vector<AnswerEntry> radio, check;
        int right, total;
    } cases[] = {
        {"no questions", {}, {}, 0, 0},
        {"radio group with two correct answers", {{true, true}, {false, true}, {false, false}}, {}, 1, 2},
        {"wrong radio checked", {{false, true}, {true, false}}, {}, 0, 1},
        {"correct, wrong, correct all checked", {}, {{true, true}, {true, false}, {true, true}}, 1, 2},
        {"only wrong answers, all checked", {}, {{true, false}, {true, false}}, -2, 0},
        {"3 of 4 correct and one wrong",
         {},
         {{true, true}, {true, true}, {true, true}, {false, true}, {true, false}},
         2,
         4},
    };
    // In the last case, three correct ticks less one wrong tick give right 3 - 1 = 2, out of 4
    // correct answers.
    for (const Case &c : cases) {
        const SimpleScore s = scoreSimple(c.radio, c.check);
        EXPECT_EQ(s.right, c.right) << c.name;
        EXPECT_EQ(s.total, c.total) << c.name;
    }
}
