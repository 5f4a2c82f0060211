#include "TextMeasure.h"

namespace {

QFont styled(QFont font, TextStyle style)
{
    font.setBold(style.bold);
    if (style.sizeDelta)
        font.setPointSize(font.pointSize() + style.sizeDelta);
    return font;
}

} // namespace

FontMeasure::FontMeasure(const QFont &base)
    : m_base(base), m_regular(styled(base, {})), m_bold(styled(base, {true, 0})), m_heading(styled(base, {true, 2}))
{
}

QFont FontMeasure::font(TextStyle style) const { return styled(m_base, style); }

const QFontMetrics &FontMeasure::metrics(TextStyle style) const
{
    if (style.sizeDelta)
        return m_heading;
    return style.bold ? m_bold : m_regular;
}

int FontMeasure::width(const QString &text, TextStyle style) const { return metrics(style).horizontalAdvance(text); }

int FontMeasure::height(TextStyle style) const { return metrics(style).height(); }
