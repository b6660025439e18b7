/*
 * Turns a row's index and group size into a place in the group, and that place into corner radii;
 * the provider carries the place down the tree and rebuilds its dependents when it changes.
 */
#include "lumiq_ui/lists/item_position.h"

#include "toolkit/widgets/build_context.h"

namespace lumiq {

namespace {

constexpr double kGroupCornerRadius = 24.0;

} // namespace

QString toString(ItemPosition position)
{
    switch (position) {
    case ItemPosition::Start:
        return QStringLiteral("ItemPosition.start");
    case ItemPosition::Middle:
        return QStringLiteral("ItemPosition.middle");
    case ItemPosition::End:
        return QStringLiteral("ItemPosition.end");
    case ItemPosition::StartAndEnd:
        return QStringLiteral("ItemPosition.startAndEnd");
    }
    return {};
}

ItemPosition itemPositionForIndex(int index, int count)
{
    // Tested first because the row of a one-row group is also its last and would otherwise come
    // out as End.
    if (count == 1)
        return ItemPosition::StartAndEnd;
    if (index == count - 1)
        return ItemPosition::End;
    if (index == 0)
        return ItemPosition::Start;
    return ItemPosition::Middle;
}

toolkit::BorderRadius cornerRadiiFor(std::optional<ItemPosition> position)
{
    // An empty optional equals no enumerator, so a row without a position gets 0 at all four
    // corners.
    const bool top = position == ItemPosition::Start || position == ItemPosition::StartAndEnd;
    const bool bottom = position == ItemPosition::End || position == ItemPosition::StartAndEnd;
    const double t = top ? kGroupCornerRadius : 0.0;
    const double b = bottom ? kGroupCornerRadius : 0.0;
    return {t, t, b, b};
}

std::optional<ItemPosition> ItemPositionProvider::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<ItemPositionProvider>();
    return scope ? std::optional(scope->m_position) : std::nullopt;
}

} // namespace lumiq
