/*
 * Puts a brand colour's theme around a child. The build step looks up the shared data for the
 * colour and the outer theme's brightness, adapts its kit theme to the outer platform, and nests
 * the button theme, input theme and scope inside it. Descendants then reach the panel's own values
 * through the scope.
 */
#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"

#include <vector>

namespace xbpanel {
namespace {

// The brand keeps the platform it is shown on, which picks layouts and gestures. Themes compare
// by identity, so each derived one is made once and kept.
std::shared_ptr<const lumiq::ThemeData>
onPlatformOf(const std::shared_ptr<const lumiq::ThemeData>& brand, lumiq::TargetPlatform platform)
{
    if (brand->platform() == platform)
        return brand;
    struct Derived {
        // Holding the brand theme here keeps its address from being reused, so the identity
        // comparison can't match a different theme later.
        std::shared_ptr<const lumiq::ThemeData> brand;
        lumiq::TargetPlatform platform;
        std::shared_ptr<const lumiq::ThemeData> theme;
    };
    static std::vector<Derived> kDerived;
    for (const Derived& derived : kDerived)
        if (derived.brand == brand && derived.platform == platform)
            return derived.theme;
    // A fresh copy on each build would count as a changed theme, so the copy is stored before it
    // is returned.
    kDerived.push_back({brand, platform, brand->copyWith({.platform = platform})});
    return kDerived.back().theme;
}

} // namespace

toolkit::ComponentPtr XbBrandTheme::build(toolkit::BuildContext& context) const
{
    const lumiq::ThemeData& outer = lumiq::Theme::of(context);
    const std::shared_ptr<const XbBrandThemeData> data =
        xbBrandThemeData(m_color, outer.colorScheme().brightness);
    return std::make_shared<lumiq::Theme>(
        onPlatformOf(data->theme, outer.platform()),
        std::make_shared<lumiq::ButtonTheme>(
            data->buttons, std::make_shared<lumiq::InputDecorationTheme>(
                               data->inputs, std::make_shared<XbBrandThemeScope>(data, m_child))));
}

const XbBrandThemeData* XbBrandThemeScope::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<XbBrandThemeScope>();
    // The caller borrows this pointer; the shared data in the scope owns the object.
    return scope ? scope->m_data.get() : nullptr;
}

} // namespace xbpanel
