#include "app/views/dashboard/cards/service_manage_view.h"

#include "app/common/collection_utilities.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/service_targets.h"
#include "app/providers/settings_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/service_badge.h"
#include "app/views/dashboard/cards/service_marks.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/switch.h"
#include "reactive/container.h"
#include "toolkit/widgets/reorderable_list.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::dashboard {
namespace {

using models::ServiceTarget;
using toolkit::ComponentPtr;

std::string idOf(ServiceTarget target)
{
    return std::string(records::toWire(target));
}

class ServiceManageViewState final : public ui::ScreenState<ServiceManageView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const auto& words = l10n::AppLocalizations::of(context);
        std::vector<ServiceTarget> all = watch(providers::serviceTargetsProvider);
        std::vector<ServiceTarget> enabled = watch(providers::enabledServiceTargetsProvider);
        const int shownCount = watch(providers::shownServiceCountProvider);
        toolkit::ReorderableListOptions items;
        items.itemCount = int(all.size());
        items.itemBuilder = [this, all = std::move(all), enabled = std::move(enabled),
                             shownCount](toolkit::BuildContext& inner, int index) -> ComponentPtr {
            return row(inner, ServiceManageView::itemAt(all, enabled, shownCount, index));
        };
        items.onReorder = [this](int oldIndex, int newIndex) {
            ServiceManageView::reorder(component().container(), oldIndex, newIndex);
        };
        lumiq::LumiqReorderableListOptions look;
        look.padding = toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16,
                                           lumiq::bottomClearanceOf(context) + 16};
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.serviceManage());
        frame.body = std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

private:
    ComponentPtr row(toolkit::BuildContext& context, const ServiceManageItem& item)
    {
        const auto& words = l10n::AppLocalizations::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        reactive::Container& container = component().container();
        std::function<void(bool)> change;
        if (!item.locked)
            change = [&container, target = item.target](bool value) {
                ServiceManageView::toggle(container, target, value);
            };
        toolkit::TextStyle label;
        if (!item.enabled)
            label.color = toolkit::Color(scheme.onSurfaceVariant);
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;

        lumiq::DecorationListItemOptions options;
        options.leading = std::make_shared<ServiceBadge>(ServiceBadgeOptions{
            .target = item.target, .size = 40, .radius = 12, .enabled = item.enabled});
        if (item.shown) {
            toolkit::TextStyle footnote =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
            footnote.color = toolkit::Color(scheme.onSurfaceVariant);
            options.subtitle = std::make_shared<toolkit::Text>(
                QString::fromStdString(words.serviceShownOnDashboard()), footnote, oneLine);
        }
        options.trailing = std::make_shared<lumiq::Switch>(
            lumiq::SwitchOptions{.value = item.enabled,
                                 .onChanged = change,
                                 .semanticLabel = serviceTargetLabel(item.target)});
        if (change)
            options.onTap = [change, value = !item.enabled] { change(value); };
        options.padding = toolkit::EdgeInsets{12, 0, 16, 0};
        const std::string id = idOf(item.target);
        return std::make_shared<lumiq::ReorderDragStartListener>(
            item.index, true,
            std::make_shared<lumiq::ItemPositionProvider>(
                item.position, std::make_shared<lumiq::DecorationListItem>(
                                   std::make_shared<toolkit::Text>(serviceTargetLabel(item.target),
                                                                   label, oneLine),
                                   std::move(options))),
            toolkit::Key::value(id));
    }
};

} // namespace

std::unique_ptr<toolkit::State> ServiceManageView::createState() const
{
    return std::make_unique<ServiceManageViewState>();
}

ServiceManageItem ServiceManageView::itemAt(const std::vector<ServiceTarget>& all,
                                            const std::vector<ServiceTarget>& enabled,
                                            int shownCount, int index)
{
    const ServiceTarget target = all[std::size_t(index)];
    const auto found = std::ranges::find(enabled, target);
    ServiceManageItem item;
    item.target = target;
    item.index = index;
    item.position = lumiq::itemPositionForIndex(index, int(all.size()));
    item.enabled = found != enabled.end();
    item.shown = item.enabled && found - enabled.begin() < shownCount;
    item.locked = item.enabled && enabled.size() == 1;
    return item;
}

void ServiceManageView::reorder(reactive::Container& container, int oldIndex, int newIndex)
{
    const std::vector<ServiceTarget> moved =
        common::reorderList(container.read(providers::serviceTargetsProvider),
                            std::size_t(oldIndex), std::size_t(newIndex));
    std::vector<std::string> order;
    for (const ServiceTarget target : moved)
        order.push_back(idOf(target));
    container.notifier(providers::appSettingProvider)
        ->update([&order](models::AppSettingProps props) {
            props.serviceOrder = order;
            return props;
        });
}

void ServiceManageView::toggle(reactive::Container& container, ServiceTarget target, bool value)
{
    const std::string id = idOf(target);
    container.notifier(providers::appSettingProvider)
        ->update([&id, value](models::AppSettingProps props) {
            std::vector<std::string> disabled;
            for (const std::string& each : props.disabledServices)
                if (each != id && std::ranges::find(disabled, each) == disabled.end())
                    disabled.push_back(each);
            if (!value)
                disabled.push_back(id);
            props.disabledServices = std::move(disabled);
            return props;
        });
}

} // namespace views::dashboard
