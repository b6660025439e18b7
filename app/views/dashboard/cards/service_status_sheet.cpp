#include "app/views/dashboard/cards/service_status_sheet.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/service_status.h"
#include "app/providers/service_targets.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/service_manage_view.h"
#include "app/views/dashboard/cards/service_row.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/manage_services_action.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "reactive/container.h"
#include "reactive/spawn.h"

#include <algorithm>

namespace views::dashboard {
namespace {

using models::ServiceTarget;
using toolkit::ComponentPtr;

class ServiceStatusSheetState final : public ui::ScreenState<ServiceStatusSheet> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const auto& words = l10n::AppLocalizations::of(context);
        reactive::Container& container = component().container();
        const std::vector<ServiceTarget> enabled = watch(providers::enabledServiceTargetsProvider);
        const auto state = watch(providers::serviceStatusProvider);
        const bool loading = std::ranges::any_of(
            enabled, [&state](ServiceTarget target) { return state.isLoading(target); });
        const int count = int(enabled.size());

        lumiq::LumiqListItems items;
        items.itemCount = count;
        items.itemBuilder = [this, &container, count, enabled, state](toolkit::BuildContext&,
                                                                      int index) -> ComponentPtr {
            const ServiceTarget target = enabled[std::size_t(index)];
            return std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(index, count),
                std::make_shared<ServiceRow>(
                    container, target, state.entryFor(target),
                    [services = m_services, target] { services->refresh({target}); },
                    toolkit::Key::value(std::string(records::toWire(target)))));
        };
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.serviceStatus());
        frame.body = std::make_shared<lumiq::LumiqListView>(
            std::move(items), toolkit::ScrollViewOptions{},
            toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16,
                                lumiq::bottomClearanceOf(context) + 16});
        frame.actions = {
            lumiq::IconButtonData{.glyph = boltGlyph(),
                                  .onPressed = loading ? lumiq::SharedCallback() : m_checkAll,
                                  .tooltip = QString::fromStdString(words.serviceCheckAll()),
                                  .isLoading = loading},
            lumiq::IconButtonData{.glyph = slidersGlyph(),
                                  .onPressed = m_manage,
                                  .tooltip = QString::fromStdString(words.serviceManage())}};
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_services = container.notifier(providers::serviceStatusProvider);
        m_checkAll = lumiq::sharedCallback([this] {
            m_services->refresh(
                component().container().read(providers::enabledServiceTargetsProvider));
        });
        m_manage = lumiq::sharedCallback([this] {
            reactive::Container& shared = component().container();
            auto pushing = dashboard::manageServices(
                context(), [&shared](toolkit::BuildContext&) -> ComponentPtr {
                    return std::make_shared<ServiceManageView>(shared);
                });
            reactive::spawn(std::move(pushing), "manage services");
        });
    }

private:
    std::shared_ptr<providers::ServiceStatus> m_services;
    lumiq::SharedCallback m_checkAll;
    lumiq::SharedCallback m_manage;
};

} // namespace

std::unique_ptr<toolkit::State> ServiceStatusSheet::createState() const
{
    return std::make_unique<ServiceStatusSheetState>();
}

QCoro::Task<void> showServiceStatusSheet(toolkit::BuildContext& context,
                                         reactive::Container& container)
{
    auto showing = lumiq::showSheet(
        [&container](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<lumiq::NestedPagedSheet>(
                [&container](toolkit::BuildContext&) -> ComponentPtr {
                    return std::make_shared<ServiceStatusSheet>(container);
                });
        },
        context, lumiq::SheetProps{.backgroundColor = toolkit::Color(0x00000000)});
    (void)co_await std::move(showing);
}

} // namespace views::dashboard
