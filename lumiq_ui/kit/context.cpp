/*
 * Derives page extents and paddings from ambient scopes, falling back to a fixed height in modal
 * sheets and then to the window's padding. The functions build on each other, so a change to the
 * toolbar extent also moves headers that have no inset scope.
 */
#include "lumiq_ui/kit/context.h"

#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"

#include "toolkit/widgets/media_scope.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

constexpr double kModalSheetExtent = 68.0;

} // namespace

double halfTextScaleOf(toolkit::BuildContext& context)
{
    return 1.0 + (toolkit::MediaScope::textScaleOf(context) - 1.0) * 0.5;
}

double bottomClearanceOf(toolkit::BuildContext& context)
{
    return BottomInsetScope::insetOf(context) + toolkit::MediaScope::paddingOf(context).bottom;
}

double toolbarExtentOf(toolkit::BuildContext& context)
{
    if (const auto height = FloatingBarScope::maybeHeightOf(context))
        return *height;
    if (SheetProvider::isModalSheetOf(context))
        return kModalSheetExtent;
    return toolkit::MediaScope::paddingOf(context).top + 72.0;
}

double headerExtentOf(toolkit::BuildContext& context)
{
    if (const auto inset = TopInsetScope::maybeInsetOf(context))
        return *inset;
    if (SheetProvider::isModalSheetOf(context))
        return kModalSheetExtent;
    return toolbarExtentOf(context) + 12.0;
}

toolkit::EdgeInsets contentPaddingOf(toolkit::BuildContext& context)
{
    // A scale of 0.5 gives the factor 0.75 and a padding of (12, 18, 12, 6); a scale of 2 is
    // capped at 1.
    const double factor = std::min(halfTextScaleOf(context), 1.0);
    return toolkit::EdgeInsets{16.0 * factor, 24.0 * factor, 16.0 * factor, 8.0 * factor};
}

double headerBelowInsetOf(toolkit::BuildContext& context)
{
    // In a modal sheet without an inset scope, at scale 1, this is 68 - 24 = 44.
    const double below = headerExtentOf(context) - contentPaddingOf(context).top;
    return std::isnan(below) ? below : std::max(below, 0.0);
}

} // namespace lumiq
