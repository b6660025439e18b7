#include "toolkit/widgets/text_components.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/media_scope.h"

namespace toolkit {

std::unique_ptr<RenderBox> RichText::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderParagraph>(m_text, m_options);
}

void RichText::updateRenderBox(BuildContext&, RenderBox& box) const
{
    auto& paragraph = static_cast<RenderParagraph&>(box);
    paragraph.setText(m_text);
    paragraph.setOptions(m_options);
}

ComponentPtr Text::build(BuildContext& context) const
{
    const DefaultTextStyle::Data defaults = DefaultTextStyle::of(context);
    TextSpan span = m_span;
    span.style = defaults.style.merge(m_span.style);
    RenderParagraph::Options options;
    options.align = m_options.align.value_or(defaults.align);
    options.direction = m_options.direction.value_or(DirectionScope::of(context));
    options.textScale = MediaScope::textScaleOf(context);
    options.maxLines = m_options.maxLines ? m_options.maxLines : defaults.maxLines;
    options.overflow = m_options.overflow.value_or(defaults.overflow);
    options.softWrap =
        m_options.softWrap.value_or(defaults.softWrap) ? SoftWrap::Yes : SoftWrap::No;
    return std::make_shared<RichText>(std::move(span), options);
}

} // namespace toolkit
