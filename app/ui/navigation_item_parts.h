#pragma once

#include "app/providers/navigation_state.h"

#include "lumiq_ui/icons/glyph.h"
#include "toolkit/widgets/component.h"

#include <functional>
#include <memory>

namespace toolkit {
class BuildContext;
}

namespace navigation {

// Builds the view of one section of the main navigation.
using SectionBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&)>;

// What the screens' navigation builder put into an item: a kit glyph and a section builder. The
// state carries them untyped, since it knows no toolkit.
[[nodiscard]] inline lumiq::GlyphPtr glyphOf(const providers::NavigationItem& item)
{
    return std::static_pointer_cast<const lumiq::Glyph>(item.glyph);
}

[[nodiscard]] inline std::shared_ptr<const SectionBuilder>
sectionBuilderOf(const providers::NavigationItem& item)
{
    return std::static_pointer_cast<const SectionBuilder>(item.builder);
}

// The view of an item, built as its section builder builds it; none for an item without one.
[[nodiscard]] inline toolkit::ComponentPtr buildSection(const providers::NavigationItem& item,
                                                        toolkit::BuildContext& context)
{
    const auto builder = sectionBuilderOf(item);
    return builder && *builder ? (*builder)(context) : nullptr;
}

} // namespace navigation
