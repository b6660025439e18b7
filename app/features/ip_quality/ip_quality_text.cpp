#include "app/features/ip_quality/ip_quality_text.h"

#include "app/features/ip_quality/ip_quality_labels.h"
#include "app/providers/ip_quality_provider.h"
#include "app/providers/settings_holders.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

namespace ip_quality {
namespace {

class IpQualityTextState final : public toolkit::StateOf<IpQualityText> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        toolkit::TextStyle style = component().style().value_or(toolkit::TextStyle{});
        QString shown = QString::fromStdString(component().ip());
        if (m_hidden) {
            shown = QString::fromLatin1(IpQualityText::kHiddenText);
            style.fontFamily = QString::fromLatin1(IpQualityText::kHiddenFontFamily);
        }
        if (m_level)
            if (const std::optional<toolkit::Color> color =
                    ipQualityLevelColor(lumiq::colorSchemeOf(context), *m_level))
                style.color = *color;
        toolkit::TextOptions lines;
        lines.maxLines = 2;
        lines.overflow = toolkit::TextOverflow::Ellipsis;
        return std::make_shared<lumiq::Tooltip>(
            shown, std::make_shared<toolkit::Text>(shown, style, lines));
    }

protected:
    void initState() override { watch(); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const IpQualityText&>(old).ip() != component().ip())
            watch();
    }
    void dispose() override { m_watches.clear(); }

private:
    void watch()
    {
        m_watches.clear();
        reactive::Container& container = component().container();
        const auto member = providers::ipQualityProvider(component().ip());
        m_watches.push_back(container.listen(
            member, [this](const auto*, const reactive::AsyncValue<models::IpQuality>& value) {
                setState([&] { readLevel(value); });
            }));
        readLevel(container.read(member));
        const auto hidden = providers::appSettingProvider.select(
            [](const models::AppSettingProps& props) { return props.hideIp; });
        m_watches.push_back(container.listen(
            hidden, [this](const bool*, const bool& next) { setState([&] { m_hidden = next; }); }));
        m_hidden = container.read(hidden);
    }
    void readLevel(const reactive::AsyncValue<models::IpQuality>& value)
    {
        m_level = value.data() ? std::optional(value.data()->level()) : std::nullopt;
    }

    std::optional<models::IpQualityLevel> m_level;
    bool m_hidden = false;
    std::vector<reactive::Subscription> m_watches;
};

} // namespace

std::unique_ptr<toolkit::State> IpQualityText::createState() const
{
    return std::make_unique<IpQualityTextState>();
}

} // namespace ip_quality
