#include "lumiq_ui/glass/liquid_glass_group.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

namespace {

// Every kit group carries this tag, so all grouped panes of the kit ignore each other.
constexpr char kKitGroupTag = 0;

} // namespace

LiquidGlassGroup::LiquidGlassGroup(toolkit::ComponentPtr child)
    : LiquidGlassGroup(&kKitGroupTag, std::move(child))
{}

const void* LiquidGlassGroup::tagOf(const toolkit::BuildContext& context)
{
    const auto* group = context.findInherited<LiquidGlassGroup>();
    return group ? group->m_tag : nullptr;
}

} // namespace lumiq
