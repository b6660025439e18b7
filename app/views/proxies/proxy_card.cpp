#include "app/views/proxies/proxy_card.h"

#include "app/l10n/app_localizations.h"
#include "app/models/core/group.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/ui/screen_state.h"
#include "app/views/proxies/delay_text.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "app/widgets/proxy/add_to_local_proxies_entry.h"
#include "app/widgets/proxy/proxy_card_menu.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/selection_badge.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::proxies {
namespace {

using models::ProxyCardType;
using toolkit::ComponentPtr;

constexpr double kRadius = 20;
constexpr double kHorizontalPadding = 12;
// Above the name and below the last line; with the 8 between them the 28 of every extent.
constexpr double kVerticalPadding = 10;
constexpr double kLineGap = 8;
constexpr double kLooseDelayGap = 6;
constexpr double kBadgeSize = 22;
constexpr double kBadgeGap = 4;
constexpr double kRowGap = 8;
constexpr double kDescriptionOpacity = 0.8;

toolkit::TextOptions ellipsized(int lines)
{
    toolkit::TextOptions options;
    options.maxLines = lines;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    if (lines == 1)
        options.softWrap = false;
    return options;
}

// The description of a loose card: the type, and for a proxy that is a group what it resolves
// to, as "Selector(hk)".
class ProxyDescription final : public toolkit::StatefulComponent {
public:
    ProxyDescription(reactive::Container& container, models::Proxy proxy, toolkit::TextStyle style)
        : m_container(container), m_proxy(std::move(proxy)), m_style(std::move(style))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::Proxy& proxy() const { return m_proxy; }
    [[nodiscard]] const toolkit::TextStyle& style() const { return m_style; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::Proxy m_proxy;
    toolkit::TextStyle m_style;
};

class ProxyDescriptionState final : public ui::ScreenState<ProxyDescription> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const models::Proxy& proxy = component().proxy();
        std::string text = proxy.type;
        // Only a group resolves to another proxy; a plain proxy watches nothing.
        if (models::findGroupTypeOfListing(proxy.type)) {
            const std::string resolved =
                watch(providers::realSelectedProxyStateProvider(proxy.name)).proxyName;
            if (!resolved.empty() && resolved != proxy.name)
                text += "(" + resolved + ")";
        }
        return std::make_shared<toolkit::Text>(QString::fromStdString(text), component().style(),
                                               ellipsized(1));
    }
};

std::unique_ptr<toolkit::State> ProxyDescription::createState() const
{
    return std::make_unique<ProxyDescriptionState>();
}

class ProxyCardState final : public ui::ScreenState<ProxyCard> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxyCard::Options& options = component().options();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        lumiq::Measure& measure = lumiq::Measure::of(context);
        const double subheadline = measure.lineHeight(lumiq::AppTextStyle::Subheadline);
        const double footnote = measure.lineHeight(lumiq::AppTextStyle::Footnote);
        const bool compact = options.cardType == ProxyCardType::Compact;
        const bool loose = options.cardType == ProxyCardType::Loose;
        const std::string& group = options.groupName;
        const std::optional<std::string> effective =
            watch(providers::selectedProxyNameProvider(group));
        const bool selected = effective && *effective == options.proxy.name;
        const bool preferred = isPreferred(watch(providers::proxyNameProvider(group)));
        const bool customProfile = watch(providers::currentProfileProvider.select(
            [](const std::optional<models::Profile>& profile) {
                return profile && profile->type == models::ProfileType::Custom;
            }));

        std::vector<ComponentPtr> head{toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(
            std::nullopt, compact ? subheadline : 2 * subheadline,
            std::make_shared<toolkit::Text>(
                QString::fromStdString(options.proxy.name),
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context),
                ellipsized(compact ? 1 : 2))))};
        if (preferred)
            head.push_back(
                std::make_shared<lumiq::SelectionBadge>(kBadgeSize, preferredGlyph(), !selected));
        else if (selected)
            head.push_back(
                std::make_shared<lumiq::SelectionBadge>(kBadgeSize, lumiq::checkGlyph()));
        toolkit::FlexOptions headRow;
        headRow.spacing = kBadgeGap;
        headRow.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;

        toolkit::TextStyle description =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        description.color =
            toolkit::Color(lumiq::colorSchemeOf(context).onSurface).withAlpha(kDescriptionOpacity);
        ComponentPtr line;
        if (loose) {
            toolkit::FlexOptions column;
            column.direction = toolkit::Axis::Vertical;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.spacing = kLooseDelayGap;
            line = std::make_shared<toolkit::Flex>(
                column, std::vector<ComponentPtr>{
                            toolkit::ConstrainedBox::sized(
                                std::nullopt, footnote,
                                std::make_shared<ProxyDescription>(component().container(),
                                                                   options.proxy, description)),
                            delayText(toolkit::Alignment::centerLeft)});
        } else {
            toolkit::FlexOptions row;
            line = toolkit::ConstrainedBox::sized(
                std::nullopt, footnote,
                std::make_shared<toolkit::Flex>(
                    row, std::vector<ComponentPtr>{
                             toolkit::Flexible::expanded(std::make_shared<toolkit::Align>(
                                 std::make_shared<lumiq::TooltipText>(
                                     std::make_shared<const toolkit::Text>(
                                         QString::fromStdString(options.proxy.type), description,
                                         ellipsized(1))),
                                 toolkit::Alignment::centerLeft)),
                             delayText(toolkit::Alignment::centerRight)}));
        }
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.spacing = kLineGap;
        ComponentPtr card = std::make_shared<lumiq::Card>(
            lumiq::CardOptions{.selected = selected,
                               .onTap = [this] { selectProxy(); },
                               .padding = toolkit::EdgeInsets{kHorizontalPadding, kVerticalPadding,
                                                              kHorizontalPadding, kVerticalPadding},
                               .radius = kRadius},
            std::make_shared<toolkit::Flex>(
                column,
                std::vector<ComponentPtr>{std::make_shared<toolkit::Flex>(headRow, head), line}));
        return std::make_shared<lumiq::ContextMenuRegion>(
            menuItems(words, selected, preferred, customProfile), std::move(card));
    }

private:
    // `stored` is the name the user picked in the group, if any.
    [[nodiscard]] bool isPreferred(const std::optional<std::string>& stored) const
    {
        const ProxyCard::Options& options = component().options();
        return widgets::isPreferredProxy(options.groupType, options.proxy.name,
                                         stored.value_or(""));
    }

    ComponentPtr delayText(toolkit::Alignment alignment) const
    {
        const ProxyCard::Options& options = component().options();
        return std::make_shared<DelayText>(component().container(), options.proxy, options.testUrl,
                                           alignment);
    }

    lumiq::PopupMenuItems menuItems(const l10n::AppLocalizations& words, bool selected,
                                    bool preferred, bool customProfile)
    {
        const ProxyCard::Options& options = component().options();
        lumiq::PopupMenuItems items;
        for (const widgets::ProxyCardMenuItem& item : widgets::proxyCardMenu(
                 {options.groupType, options.proxy, selected, preferred, customProfile}, words)) {
            lumiq::PopupMenuItem entry{.label = QString::fromStdString(item.label)};
            if (item.action == widgets::ProxyCardAction::AddToLocalProxies) {
                entry.onTap = [this] { addToLocalProxies(); };
            } else {
                entry.onTap = [this] { selectProxy(); };
                entry.checked = item.marked;
            }
            items.push_back(std::make_shared<const lumiq::PopupMenuItem>(std::move(entry)));
        }
        return items;
    }

    void selectProxy()
    {
        const ProxyCard::Options& options = component().options();
        reactive::Container& container = component().container();
        const bool automatic = widgets::isAutoSelected(options.groupType);
        if (!automatic && options.groupType != models::GroupType::Selector) {
            providers::dialogsOf(container).showBanner(
                l10n::AppLocalizations::of(context()).notSelectedTip(),
                presentation::BannerLevel::Warning);
            return;
        }
        const bool preferred =
            isPreferred(container.read(providers::proxyNameProvider(options.groupName)));
        const std::string name = automatic && preferred ? "" : options.proxy.name;
        providers::proxiesActionOf(container).changeProxy(options.groupName, name);
    }

    void addToLocalProxies()
    {
        reactive::Container& container = component().container();
        auto entry = widgets::addToLocalProxiesEntry(providers::proxiesActionOf(container),
                                                     providers::dialogsOf(container),
                                                     component().options().proxy.name);
        reactive::spawn(std::move(entry), "add to local proxies");
    }
};

} // namespace

double proxyCardExtent(lumiq::Measure& measure, ProxyCardType type)
{
    const double subheadline = measure.lineHeight(lumiq::AppTextStyle::Subheadline);
    const double footnote = measure.lineHeight(lumiq::AppTextStyle::Footnote);
    const double frame = 2 * kVerticalPadding + kLineGap;
    switch (type) {
    case ProxyCardType::Loose:
        return 2 * subheadline + footnote + frame +
               measure.lineHeight(lumiq::AppTextStyle::Caption2) + kLooseDelayGap;
    case ProxyCardType::Standard:
        return 2 * subheadline + footnote + frame;
    case ProxyCardType::Compact:
        break;
    }
    return subheadline + footnote + frame;
}

double proxyCardExtentWithGap(lumiq::Measure& measure, ProxyCardType type)
{
    return proxyCardExtent(measure, type) + kRowGap;
}

toolkit::Key ProxyCard::keyOf(const std::string& groupName, const std::string& proxyName)
{
    return toolkit::Key::value(groupName + "." + proxyName);
}

std::unique_ptr<toolkit::State> ProxyCard::createState() const
{
    return std::make_unique<ProxyCardState>();
}

} // namespace views::proxies
