/*
 * Measures text in three styled variants of one base font by adding up per-character advances.
 * Each variant caches the advances of codes below CachedRange in its mutable table, filled the
 * first time each character is measured.
 */
#include "TextMeasure.h"

#include <cmath>

namespace {

QFont styled(QFont font, TextStyle style)
{
    font.setBold(style.bold);
    if (style.sizeDelta)
        font.setPointSize(font.pointSize() + style.sizeDelta);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace

FontMeasure::FontMeasure(const QFont &base)
    : m_variants{{{styled(base, {}), QFontMetricsF(styled(base, {})), 0, {}},
                  {styled(base, {true, 0}), QFontMetricsF(styled(base, {true, 0})), 0, {}},
                  {styled(base, {true, 2}), QFontMetricsF(styled(base, {true, 2})), 0, {}}}}
{
    for (Variant &v : m_variants) {
        // Line height is rounded up to whole pixels, so stacked lines never overlap.
        v.height = int(std::ceil(v.metrics.height()));
        v.advances.assign(CachedRange, -1);
    }
}

const FontMeasure::Variant &FontMeasure::variant(TextStyle style) const
{
    // Any nonzero sizeDelta picks the heading variant, bold and 2 points larger whatever the style
    // says, so {false, 5} measures as {true, 2}.
    if (style.sizeDelta)
        return m_variants[2];
    return m_variants[style.bold ? 1 : 0];
}

QFont FontMeasure::font(TextStyle style) const
{
    return variant(style).font;
}

int FontMeasure::width(const QString &text, TextStyle style) const
{
    const Variant &v = variant(style);
    qreal total = 0;
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code < CachedRange) {
            qreal &advance = v.advances[code];
            if (advance < 0)
                advance = v.metrics.horizontalAdvance(c);
            total += advance;
        } else {
            total += v.metrics.horizontalAdvance(c);
        }
    }
    // The 1e-6 keeps a sum that is whole up to rounding from gaining a pixel: 42.0000001 gives 42,
    // while 42.3 gives 43.
    return int(std::ceil(total - 1e-6));
}

int FontMeasure::height(TextStyle style) const
{
    return variant(style).height;
}
