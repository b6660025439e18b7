#include "app/xboard/widgets/xb_brand_theme.h"

#include "lumiq_ui/theme.h"

#include "toolkit/widgets/build_context.h"

namespace xbpanel {

toolkit::ComponentPtr XbBrandTheme::build(toolkit::BuildContext& context) const
{
    const std::shared_ptr<const XbBrandThemeData> data =
        xbBrandThemeData(m_color, lumiq::Theme::of(context).colorScheme().brightness);
    return std::make_shared<lumiq::Theme>(
        data->theme,
        std::make_shared<lumiq::ButtonTheme>(
            data->buttons, std::make_shared<lumiq::InputDecorationTheme>(
                               data->inputs, std::make_shared<XbBrandThemeScope>(data, m_child))));
}

const XbBrandThemeData* XbBrandThemeScope::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<XbBrandThemeScope>();
    return scope ? scope->m_data.get() : nullptr;
}

} // namespace xbpanel
