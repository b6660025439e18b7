/*
 * Draws one address from two watched sources: the Hide IP setting decides the characters and font,
 * the quality report decides the colour. The two are applied independently to a local copy of the
 * caller's style, so a masked address is still tinted by its level.
 */
#include "app/features/ip_quality/ip_quality_text.h"

#include "app/features/ip_quality/ip_quality_labels.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/widgets/text_components.h"

namespace features::ip_quality {
namespace {

class IpQualityTextState final : public ui::ScreenState<IpQualityText> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        toolkit::TextStyle style = component().style().value_or(toolkit::TextStyle{});
        QString shown = QString::fromStdString(component().ip());
        // Selecting the single field keeps changes of other settings from rebuilding each address
        // on screen.
        if (watch(providers::appSettingProvider.select(
                [](const models::AppSettingProps& props) { return props.hideIp; }))) {
            // Only the text and the font family change; size, weight and the rest of the caller's
            // style stay.
            shown = QString::fromLatin1(IpQualityText::kHiddenText);
            style.fontFamily = QString::fromLatin1(IpQualityText::kHiddenFontFamily);
        }
        const reactive::AsyncValue<models::IpQuality> quality =
            watch(providers::ipQualityProvider(component().ip()));
        // A level colour replaces the caller's own. With no report yet, or a Normal level, the
        // caller's colour stays.
        if (const models::IpQuality* report = quality.data())
            if (const std::optional<toolkit::Color> color =
                    ipQualityLevelColor(lumiq::colorSchemeOf(context), report->level()))
                style.color = *color;
        toolkit::TextOptions lines;
        lines.maxLines = 2;
        lines.overflow = toolkit::TextOverflow::Ellipsis;
        // The tooltip gets the shown text, not the address, so a long press on a masked address
        // shows the mask again.
        return std::make_shared<lumiq::Tooltip>(
            shown, std::make_shared<toolkit::Text>(shown, style, lines));
    }
};

} // namespace

std::unique_ptr<toolkit::State> IpQualityText::createState() const
{
    return std::make_unique<IpQualityTextState>();
}

} // namespace features::ip_quality
