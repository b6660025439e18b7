#pragma once

#include "lumiq_ui/theme/target_platform.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/scroll_behavior.h"

namespace lumiq {

// Touch platforms (android, iOS, fuchsia) against desktop ones; the kit decides touch-versus-
// desktop behaviour by the theme's platform, never by the machine it runs on.
[[nodiscard]] constexpr bool isMobilePlatform(TargetPlatform platform)
{
    return !isDesktop(platform);
}

// The kit's scroll behaviour, installed once at the root: it follows the kit theme's platform
// (so a theme pretending to be iOS bounces on any machine), lets every pointer kind drag, puts
// the kit scrollbar around vertical scrollables on desktop platforms, and stretches (android) or
// glows (fuchsia) at the edges. `padding` widens the track of every bar it builds.
class BaseScrollBehavior : public toolkit::ScrollBehavior {
public:
    explicit BaseScrollBehavior(toolkit::EdgeInsets padding = {})
        : BaseScrollBehavior(padding, BarPolicy::OnDesktop)
    {}

    [[nodiscard]] const toolkit::EdgeInsets& padding() const { return m_padding; }
    // Whether vertical scrollables get the kit scrollbar under a theme of that platform.
    [[nodiscard]] bool showsBarOn(TargetPlatform platform) const;

    [[nodiscard]] toolkit::TargetPlatform platformOf(toolkit::BuildContext& context) const override;
    [[nodiscard]] bool updateShouldNotify(const toolkit::ScrollBehavior& old) const override;

protected:
    enum class BarPolicy { OnDesktop, Always, Never };
    BaseScrollBehavior(toolkit::EdgeInsets padding, BarPolicy bars);

private:
    [[nodiscard]] static bool showsBar(BarPolicy bars, TargetPlatform platform);

    toolkit::EdgeInsets m_padding;
    BarPolicy m_bars;
};

// The kit scrollbar on every platform, touch ones included.
class ShowBarScrollBehavior final : public BaseScrollBehavior {
public:
    explicit ShowBarScrollBehavior(toolkit::EdgeInsets padding = {})
        : BaseScrollBehavior(padding, BarPolicy::Always)
    {}
};

// No scrollbar on any platform.
class HiddenBarScrollBehavior final : public BaseScrollBehavior {
public:
    explicit HiddenBarScrollBehavior(toolkit::EdgeInsets padding = {})
        : BaseScrollBehavior(padding, BarPolicy::Never)
    {}
};

// The toolkit's name for a kit platform; fuchsia follows android's conventions there.
[[nodiscard]] toolkit::TargetPlatform toolkitPlatformOf(TargetPlatform platform);

} // namespace lumiq
