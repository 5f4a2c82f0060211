#pragma once

#include <vector>

// The simple exercise's answer entries and their score.
struct AnswerEntry
{
    bool checked = false;
    bool correct = false;
};

struct SimpleScore
{
    int right = 0, total = 0;
};

// Check boxes: a checked correct answer gains a point, a checked wrong one loses a point; every correct
// answer counts in total. Radio buttons: every correct answer counts in total and gains a point when it
// is checked; a checked wrong answer changes nothing.
SimpleScore scoreSimple(const std::vector<AnswerEntry> &radioButtons,
                        const std::vector<AnswerEntry> &checkBoxes);
