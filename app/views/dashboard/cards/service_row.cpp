#include "app/views/dashboard/cards/service_row.h"

#include "app/features/ip_quality/ip_quality_sheet.h"
#include "app/features/ip_quality/ip_quality_text.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/node_address_watch.h"
#include "app/views/dashboard/cards/service_badge.h"
#include "app/views/dashboard/cards/service_marks.h"
#include "app/views/dashboard/cards/service_view.h"
#include "app/views/dashboard/flag_emoji.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::dashboard {
namespace {

using models::ProbePhase;
using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using AddressEntry = models::ProbeEntry<models::IpInfo>;

toolkit::TextOptions lines(int count)
{
    toolkit::TextOptions options;
    options.maxLines = count;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

class ServiceRowState final : public ui::ScreenState<ServiceRow> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const models::ProbeEntry<models::ServiceCheck>& entry = component().entry();
        const bool probing = entry.phase == ProbePhase::Probing;
        const ServiceView view{component().target(), entry.phase, entry.value};
        const ServiceStatusLabel label = serviceStatusLabel(words, scheme, view);
        const AddressEntry address = watch(providers::outboundIpProbeProvider.select(
            [node = m_watch->node()](
                const providers::RoutedProbeState<std::string, models::IpInfo>& state) {
                return node ? state.entryFor(*node) : AddressEntry{};
            }));

        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(scheme.onSurfaceVariant);
        ComponentPtr status;
        if (probing) {
            status = std::make_shared<lumiq::SkeletonText>(44, footnote);
        } else {
            toolkit::TextStyle emphasized =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context, true);
            emphasized.color = label.color;
            toolkit::TextOptions shown = lines(2);
            shown.align = toolkit::TextAlign::Right;
            status = std::make_shared<lumiq::TooltipText>(
                std::make_shared<toolkit::Text>(label.text, emphasized, shown));
        }
        lumiq::DecorationListItemOptions row;
        row.padding = toolkit::EdgeInsets{12, 0, 16, 0};
        row.leading = std::make_shared<ServiceBadge>(ServiceBadgeOptions{
            .target = component().target(),
            .size = 40,
            .radius = 12,
            .dot = probing ? std::optional(toolkit::Color(scheme.onSurfaceVariant))
                           : serviceDotColor(scheme, view)});
        row.trailing = std::move(status);
        row.subtitle = std::make_shared<toolkit::Align>(
            probing ? std::make_shared<lumiq::SkeletonText>(96, footnote)
                    : addressLine(words, address, footnote),
            toolkit::Alignment::centerLeft);
        if (!probing)
            row.onTap = component().onRetry();
        ComponentPtr title = std::make_shared<toolkit::Text>(
            serviceTargetLabel(component().target()), toolkit::TextStyle{}, lines(1));
        // The outcome takes at most half of the row, however long its words run.
        return std::make_shared<toolkit::LayoutBuilder>(
            [title, row](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                lumiq::DecorationListItemOptions limited = row;
                limited.trailing = std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, constraints.maxWidth / 2, 0, toolkit::kInfinity},
                    row.trailing);
                return std::make_shared<lumiq::DecorationListItem>(title, std::move(limited));
            });
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_watch.emplace(container);
        m_watch->follow(nodeOf(component()));
    }
    void didUpdateComponent(const toolkit::Component&) override
    {
        m_watch->follow(nodeOf(component()));
    }
    void dispose() override { m_watch.reset(); }

private:
    // The first outbound of the check's chain; none before a check.
    static std::optional<std::string> nodeOf(const ServiceRow& row)
    {
        if (!row.entry().value || row.entry().value->chains.empty())
            return std::nullopt;
        return row.entry().value->chains.front();
    }

    ComponentPtr addressLine(const Words& words, const AddressEntry& address,
                             const toolkit::TextStyle& style)
    {
        const std::optional<std::string> node = m_watch->node();
        const std::optional<models::IpInfo>& info = address.value;
        const bool loading = node && address.phase != ProbePhase::Failed && !info;
        QString code;
        if (info && !info->countryCode.empty())
            code = QString::fromStdString(info->countryCode);
        else if (component().entry().value && component().entry().value->region)
            code = QString::fromStdString(*component().entry().value->region);
        if (code.isEmpty() && !info && !node)
            return std::make_shared<toolkit::ExcludeSemantics>(
                std::make_shared<toolkit::Text>(QStringLiteral("—"), style));

        std::vector<ComponentPtr> parts;
        if (!code.isEmpty()) {
            toolkit::TextStyle flag = style;
            flag.fontFamily = QString::fromLatin1(lumiq::EmojiFont::kFamily);
            parts.push_back(std::make_shared<toolkit::Text>(flagEmoji(code), flag));
        }
        if (info)
            parts.push_back(std::make_shared<toolkit::Flexible>(
                std::make_shared<features::ip_quality::IpQualityText>(component().container(),
                                                                      info->ip, style)));
        else if (loading)
            parts.push_back(std::make_shared<lumiq::SkeletonText>(88, style));
        else if (node)
            parts.push_back(std::make_shared<toolkit::Flexible>(
                std::make_shared<toolkit::Text>(QString::fromStdString(*node), style, lines(1))));
        toolkit::FlexOptions row;
        row.spacing = 4;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        ComponentPtr line = toolkit::Flex::row(std::move(parts), row);
        if (!info)
            return line;
        lumiq::PressRegionOptions press;
        press.onTap = [this, ip = info->ip] {
            auto showing =
                features::ip_quality::showIpQualitySheet(context(), component().container(), ip);
            reactive::spawn(std::move(showing), "ip quality sheet");
        };
        press.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(4));
        return std::make_shared<lumiq::Tooltip>(
            QString::fromStdString(words.outboundIp()),
            std::make_shared<lumiq::PressRegion>(std::move(press), std::move(line)));
    }

    std::optional<NodeAddressWatch> m_watch;
};

} // namespace

std::unique_ptr<toolkit::State> ServiceRow::createState() const
{
    return std::make_unique<ServiceRowState>();
}

} // namespace views::dashboard
