#pragma once

#include "TextMeasure.h"

// A measure with fixed widths, so page breaks can be checked exactly: every character is 10 pixels
// wide (11 in bold, 12 in the heading), a line is 20 pixels high (24 in the heading).
class FixedMeasure : public TextMeasure
{
public:
    int width(const QString &text, TextStyle style) const override
    {
        return int(text.size()) * (style.sizeDelta ? 12 : style.bold ? 11 : 10);
    }
    int height(TextStyle style) const override { return style.sizeDelta ? 24 : 20; }
};
