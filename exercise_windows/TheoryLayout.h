#pragma once

#include "TextMeasure.h"

#include <QPoint>
#include <QSize>
#include <QStringList>
#include <array>
#include <vector>

// The theory book: the text cut into tokens, and the tokens laid out on the two pages of each spread.

// At most this many characters of a theory text are laid out.
inline constexpr int TheoryTextLimit = 6000;

// Tokens: "$" (heading: the first paragraph), then "#" (bold), then the lead (" ", or five spaces for the
// first word of every paragraph but the first) and the word; "~" ends a paragraph. "@" opens a bold
// stretch, "#" closes it; a carriage return ends a paragraph; line feeds are ignored.
QStringList tokenizeTheory(const QString &text);

// One token placed on a page.
struct PlacedToken
{
    QString text; // markers removed, leading spaces kept
    QPoint position;
    TextStyle style;
};

struct PageLayout
{
    std::vector<PlacedToken> placed;
    int next = 0; // the first token not placed
};

// Lays out one page of the given size from token `start`.
PageLayout layoutTheoryPage(const QStringList &tokens, int start, QSize page, const TextMeasure &measure);

// The spreads of the book: where each page starts, which spread is shown, and the arrows.
class TheoryBook
{
public:
    static constexpr int MaxSpread = 999;
    static constexpr QSize LeftPage{267, 425};
    static constexpr QSize RightPage{265, 425};

    void reset(const QStringList &tokens);
    // Lays out both pages of the current spread (left first: the right page starts where it ended).
    void layoutSpread(const TextMeasure &measure);
    // A click on an arrow: false when the spread cannot change (the sound plays all the same).
    bool previous();
    bool next();

    int spread() const { return m_spread; }
    const PageLayout &left() const { return m_left; }
    const PageLayout &right() const { return m_right; }
    bool previousVisible() const { return m_spread > 0; }
    bool nextVisible() const { return m_nextVisible; }
    int leftStart(int spread) const { return m_leftStart[size_t(spread)]; }
    int rightStart(int spread) const { return m_rightStart[size_t(spread)]; }

private:
    QStringList m_tokens;
    int m_spread = 0;
    std::array<quint16, MaxSpread + 1> m_leftStart{}, m_rightStart{};
    PageLayout m_left, m_right;
    bool m_nextVisible = false;
};

// The lines printed for a theory text: the whole text, split at its line breaks, without "@" and "#".
QStringList theoryPrintLines(const QString &text);
