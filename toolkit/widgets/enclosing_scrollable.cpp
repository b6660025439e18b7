#include "toolkit/widgets/enclosing_scrollable.h"

#include "toolkit/widgets/ancestor_components.h"

namespace toolkit {

void EnclosingScrollable::visitEnclosing(BuildContext& context,
                                         const std::function<bool(EnclosingScrollable&)>& visitor)
{
    visitAncestorComponents<ScrollableScope>(context, [&](const ScrollableScope& scope) {
        return !scope.scrollable() || visitor(*scope.scrollable());
    });
}

std::optional<std::chrono::milliseconds>
EnclosingScrollable::pressDelay(BuildContext& context, std::chrono::milliseconds delay)
{
    bool scrolls = false;
    visitEnclosing(context, [&scrolls](EnclosingScrollable& scrollable) {
        scrolls = scrollable.canScroll();
        return !scrolls;
    });
    return scrolls ? std::optional(delay) : std::nullopt;
}

bool EnclosingScrollable::anyScrolling(BuildContext& context)
{
    bool moving = false;
    visitEnclosing(context, [&moving](EnclosingScrollable& scrollable) {
        moving = scrollable.isScrolling();
        return !moving;
    });
    return moving;
}

} // namespace toolkit
