/*
 * Decides, from the kit theme's platform, which decorations a scrollable gets. The constructor
 * fills in the two builder members of the toolkit's behaviour: one wraps vertical scrollables in
 * the kit Scrollbar when the bar policy allows it, the other picks the overscroll effect. The
 * platform is looked up when a builder runs, so one behaviour object serves whatever theme
 * surrounds the scrollable.
 */
#include "lumiq_ui/scroll/scroll_behavior.h"

#include "lumiq_ui/scroll/scroll.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/glowing_overscroll_indicator.h"
#include "toolkit/widgets/stretching_overscroll_indicator.h"

namespace lumiq {

toolkit::TargetPlatform toolkitPlatformOf(TargetPlatform platform)
{
    // There is no default case, so compilers that warn about unhandled enumerators can point here
    // when a platform is added.
    switch (platform) {
    case TargetPlatform::Android:
    case TargetPlatform::Fuchsia:
        return toolkit::TargetPlatform::Android;
    case TargetPlatform::IOS:
        return toolkit::TargetPlatform::IOS;
    case TargetPlatform::Linux:
        return toolkit::TargetPlatform::Linux;
    case TargetPlatform::MacOS:
        return toolkit::TargetPlatform::MacOS;
    case TargetPlatform::Windows:
        break;
    }
    return toolkit::TargetPlatform::Windows;
}

BaseScrollBehavior::BaseScrollBehavior(toolkit::EdgeInsets padding, BarPolicy bars)
    : m_padding(padding), m_bars(bars)
{
    // Captures the padding and policy by value rather than this, so the builder remains valid if
    // it is copied out of the behaviour, as the wrapper in scroll.cpp does with the overscroll
    // one.
    scrollbarBuilder = [padding, bars](toolkit::BuildContext& context, toolkit::ComponentPtr child,
                                       const toolkit::ScrollableDetails& details) {
        if (toolkit::axisOf(details.axisDirection) == toolkit::Axis::Horizontal ||
            !showsBar(bars, Theme::of(context).platform()))
            return child;
        // ownBar stays false here: this bar is the ambient one, not one a widget placed itself.
        ScrollbarOptions options;
        options.controller = details.controller;
        options.padding = padding;
        return toolkit::ComponentPtr(std::make_shared<Scrollbar>(options, std::move(child)));
    };
    overscrollIndicatorBuilder = [](toolkit::BuildContext& context, toolkit::ComponentPtr child,
                                    const toolkit::ScrollableDetails& details) {
        const ThemeData& theme = Theme::of(context);
        // Switches on the kit platform, not on toolkitPlatformOf, which folds Fuchsia into Android
        // and would lose the glow.
        switch (theme.platform()) {
        case TargetPlatform::Android:
            return toolkit::ComponentPtr(std::make_shared<toolkit::StretchingOverscrollIndicator>(
                details.axisDirection, std::move(child)));
        case TargetPlatform::Fuchsia:
            return toolkit::ComponentPtr(std::make_shared<toolkit::GlowingOverscrollIndicator>(
                details.axisDirection, toolkit::Color(theme.colorScheme().secondary),
                std::move(child)));
        case TargetPlatform::IOS:
        case TargetPlatform::Linux:
        case TargetPlatform::MacOS:
        case TargetPlatform::Windows:
            break;
        }
        return child;
    };
}

bool BaseScrollBehavior::showsBarOn(TargetPlatform platform) const
{
    return showsBar(m_bars, platform);
}

// Static, so the builder lambda can apply the same rule as showsBarOn without holding the object.
bool BaseScrollBehavior::showsBar(BarPolicy bars, TargetPlatform platform)
{
    switch (bars) {
    case BarPolicy::OnDesktop:
        return !isMobilePlatform(platform);
    case BarPolicy::Always:
        return true;
    case BarPolicy::Never:
        break;
    }
    return false;
}

toolkit::TargetPlatform BaseScrollBehavior::platformOf(toolkit::BuildContext& context) const
{
    return toolkitPlatformOf(Theme::of(context).platform());
}

bool BaseScrollBehavior::updateShouldNotify(const toolkit::ScrollBehavior& old) const
{
    return static_cast<const BaseScrollBehavior&>(old).m_padding != m_padding;
}

} // namespace lumiq
