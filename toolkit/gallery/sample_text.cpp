/*
 * Draws one line of text through a render box that measures itself with Qt's font metrics.
 * SampleText holds the text and style and creates the box, which resolves the font and colour
 * once, in its constructor.
 */
#include "toolkit/gallery/sample_text.h"

#include "toolkit/rendering/painting_context.h"
#include "toolkit/rendering/render_box.h"

#include <QFontMetricsF>

namespace toolkit::gallery {

namespace {

class RenderSampleText final : public RenderBox {
public:
    RenderSampleText(QString text, const TextStyle& style)
        : m_text(std::move(text)), m_font(style.font()),
          m_color(style.color.value_or(Color(0xFF000000)))
    {}

    // The offset is the box's top left, while text is drawn from its baseline, hence the added
    // ascent. computeDistanceToBaseline() must report the same ascent, or baseline alignment would
    // not match the painted glyphs.
    void paint(PaintingContext& context, QPointF offset) override
    {
        const QFontMetricsF metrics(m_font);
        context.canvas().drawText(offset + QPointF(0, metrics.ascent()), m_text, m_font, m_color);
    }

protected:
    QSizeF computeDryLayout(const BoxConstraints& constraints) override
    {
        const QFontMetricsF metrics(m_font);
        return constraints.constrain({metrics.horizontalAdvance(m_text), metrics.height()});
    }
    double computeMaxIntrinsicWidth(double) override
    {
        return QFontMetricsF(m_font).horizontalAdvance(m_text);
    }
    double computeMinIntrinsicWidth(double height) override
    {
        return computeMaxIntrinsicWidth(height);
    }
    std::optional<double> computeDistanceToBaseline() override
    {
        return QFontMetricsF(m_font).ascent();
    }

private:
    QString m_text;
    QFont m_font;
    Color m_color;
};

} // namespace

std::unique_ptr<RenderBox> SampleText::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderSampleText>(m_text, m_style);
}

} // namespace toolkit::gallery
