/*
 * Maps kit platforms to toolkit ones and answers the base behaviour's questions about bars and
 * platform from the stored policy and the ambient theme.
 */
#include "lumiq_ui/scroll_behavior.h"

#include "lumiq_ui/theme.h"

namespace lumiq {

toolkit::TargetPlatform toolkitPlatformOf(TargetPlatform platform)
{
    switch (platform) {
    // Both share one toolkit value, so code that sees only the result cannot tell Fuchsia from
    // Android.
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
{}

bool BaseScrollBehavior::showsBarOn(TargetPlatform platform) const
{
    // OnDesktop alone depends on the platform: it gives true for Linux and false for IOS, while
    // Always and Never ignore the argument.
    switch (m_bars) {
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
