#pragma once

#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace toolkit {

// A styled span shown as one paragraph, with every option given.
class RichText final : public RenderComponent {
public:
    RichText(TextSpan text, RenderParagraph::Options options, Key key = {})
        : RenderComponent({}, std::move(key)), m_text(std::move(text)), m_options(options)
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext& context) const override;
    void updateRenderBox(BuildContext& context, RenderBox& box) const override;

private:
    TextSpan m_text;
    RenderParagraph::Options m_options;
};

// What a Text sets over the ambient default text style.
struct TextOptions {
    std::optional<TextAlign> align;
    std::optional<int> maxLines;
    std::optional<TextOverflow> overflow;
    std::optional<bool> softWrap;
    std::optional<TextDirection> direction;
};

// Text in the ambient default text style (with its own style merged over it), at the ambient
// text scale and reading direction.
class Text final : public StatelessComponent {
public:
    Text(QString text, TextStyle style = {}, TextOptions options = {}, Key key = {})
        : StatelessComponent(std::move(key)), m_span{std::move(text), std::move(style), {}},
          m_options(options)
    {}
    // A rich text; its root style is merged over the ambient one.
    Text(TextSpan span, TextOptions options, Key key = {})
        : StatelessComponent(std::move(key)), m_span(std::move(span)), m_options(options)
    {}

    [[nodiscard]] const TextSpan& span() const { return m_span; }
    [[nodiscard]] ComponentPtr build(BuildContext& context) const override;

private:
    TextSpan m_span;
    TextOptions m_options;
};

} // namespace toolkit
