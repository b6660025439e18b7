#include "app/views/proxies/proxies_list_view.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/null_status_illustration.h"
#include "app/views/proxies/group_section.h"
#include "app/views/proxies/proxies_list_geometry.h"

#include "lumiq_ui/context.h"
#include "lumiq_ui/null_status.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/state.h"

namespace proxies {
namespace {

using toolkit::ComponentPtr;

constexpr double kSidePadding = 16;

class ProxiesListViewState final : public toolkit::StateOf<ProxiesListView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        if (m_state.groups.empty()) {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            return std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Proxies),
                lumiq::NullStatusOptions{
                    .message = QString::fromStdString(words.nullTip(words.proxies()))});
        }
        return std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext& inner, const toolkit::BoxConstraints& constraints) {
                return lanes(inner, constraints.maxWidth);
            });
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const auto layout = providers::proxiesStyleSettingProvider.select(
            [](const models::ProxiesStyleProps& style) { return style.layout; });
        m_state = container.read(providers::proxiesListStateProvider);
        m_mode = container.read(providers::viewModeProvider);
        m_layout = container.read(layout);
        m_watches.push_back(container.listen(
            providers::proxiesListStateProvider,
            [this](const auto*, const auto& state) { setState([&] { m_state = state; }); }));
        m_watches.push_back(
            container.listen(providers::viewModeProvider, [this](const auto*, const auto& mode) {
                setState([&] { m_mode = mode; });
            }));
        m_watches.push_back(container.listen(layout, [this](const auto*, const auto& value) {
            setState([&] { m_layout = value; });
        }));
    }
    void dispose() override { m_watches.clear(); }

private:
    ComponentPtr lanes(toolkit::BuildContext& context, double width)
    {
        const ListGeometry geometry =
            listGeometryFor(width, m_mode, m_layout, lumiq::halfTextScaleOf(context));
        std::vector<std::vector<ComponentPtr>> lanes(std::max(1, geometry.lanes));
        const models::GroupsState& groups = m_state.groups;
        for (std::size_t index = 0; index < groups.size(); ++index)
            lanes[index % lanes.size()].push_back(std::make_shared<GroupSection>(
                component().container(),
                GroupSection::Options{.group = groups[index].toGroup(),
                                      .columns = geometry.columns,
                                      .cardType = m_state.proxyCardType,
                                      .spacing = geometry.spacing,
                                      .onChange = [this](const std::string& name) { toggle(name); },
                                      .onScrollToSelected = {}}));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        std::vector<ComponentPtr> row;
        for (std::vector<ComponentPtr>& lane : lanes)
            row.push_back(toolkit::Flexible::expanded(
                std::make_shared<toolkit::Flex>(column, std::move(lane))));
        toolkit::FlexOptions across;
        across.spacing = geometry.spacing;
        across.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, std::make_shared<toolkit::Flex>(across, std::move(row)),
            toolkit::EdgeInsets::symmetric(kSidePadding, kSidePadding));
    }

    void toggle(const std::string& name)
    {
        records::OrderedSet<std::string> names = m_state.currentUnfoldSet;
        if (!names.erase(name))
            names.insert(name);
        providers::proxiesActionOf(component().container()).updateCurrentUnfoldSet(names);
    }

    models::ProxiesListState m_state;
    models::ViewMode m_mode = models::ViewMode::Desktop;
    models::ProxiesLayout m_layout = models::ProxiesLayout::Standard;
    std::vector<reactive::Subscription> m_watches;
};

} // namespace

std::unique_ptr<toolkit::State> ProxiesListView::createState() const
{
    return std::make_unique<ProxiesListViewState>();
}

} // namespace proxies
