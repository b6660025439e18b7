#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/render_component.h"

namespace toolkit::gallery {

// A single line of text sized by its font metrics, with its baseline; enough to show baseline
// alignment in the gallery until the toolkit lays out text itself.
class SampleText final : public RenderComponent {
public:
    SampleText(QString text, TextStyle style) : m_text(std::move(text)), m_style(std::move(style))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;

private:
    QString m_text;
    TextStyle m_style;
};

} // namespace toolkit::gallery
