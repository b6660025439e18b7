/*
 * Resolves the ambient text defaults and layers overrides on a copy of them, leaving the enclosing
 * scope untouched.
 */
#include "toolkit/widgets/default_text_style.h"

#include "toolkit/widgets/build_context.h"

namespace toolkit {

ComponentPtr DefaultTextStyle::merge(BuildContext& context, TextStyle style, ComponentPtr child,
                                     std::optional<TextAlign> align, std::optional<int> maxLines,
                                     std::optional<TextOverflow> overflow)
{
    // softWrap has no parameter here, so it carries over.
    Data data = of(context);
    data.style = data.style.merge(style);
    data.align = align.value_or(data.align);
    // Null means inherit: a merge can replace an ambient line limit but not lift it.
    if (maxLines)
        data.maxLines = maxLines;
    data.overflow = overflow.value_or(data.overflow);
    return std::make_shared<DefaultTextStyle>(std::move(data), std::move(child));
}

DefaultTextStyle::Data DefaultTextStyle::of(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<DefaultTextStyle>();
    return scope ? scope->m_data : Data{};
}

} // namespace toolkit
