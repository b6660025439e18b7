#include "app/gallery/service_sheet_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/service_status.h"
#include "app/views/dashboard/cards/service_manage_view.h"
#include "app/views/dashboard/cards/service_status_sheet.h"

#include "reactive/container.h"
#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

using models::ProbePhase;
using models::ServiceProbeStatus;
using models::ServiceTarget;
using toolkit::ComponentPtr;

// Google through a node whose address is known, GitHub blocked through one whose address is
// being asked, YouTube being checked, ChatGPT timed out through a node whose lookup failed;
// the rest unchecked. Netflix and the last services are switched off.
void seed(reactive::Container& container)
{
    providers::RoutedProbeState<ServiceTarget, models::ServiceCheck> services;
    const auto answer = [&services](ServiceTarget target, ServiceProbeStatus status,
                                    std::optional<std::int64_t> delay, std::string node,
                                    std::optional<std::string> region) {
        models::ServiceCheck check;
        check.status = status;
        check.delay = delay;
        check.chains = {std::move(node)};
        check.region = std::move(region);
        services.entries[target] = {ProbePhase::Fresh, check, std::nullopt};
    };
    answer(ServiceTarget::Google, ServiceProbeStatus::Available, 123, "Tokyo 01", "JP");
    answer(ServiceTarget::Github, ServiceProbeStatus::Blocked, std::nullopt, "Paris 02", "fr");
    services.entries[ServiceTarget::Youtube].phase = ProbePhase::Probing;
    answer(ServiceTarget::Chatgpt, ServiceProbeStatus::Timeout, std::nullopt, "Relay 7", "US");
    container.notifier(providers::serviceStatusProvider)->setState(services);

    providers::RoutedProbeState<std::string, models::IpInfo> addresses;
    addresses.entries["Tokyo 01"] = {ProbePhase::Fresh, models::IpInfo{"203.0.113.7", "JP"},
                                     std::nullopt};
    addresses.entries["Paris 02"] = {ProbePhase::Probing, std::nullopt, std::nullopt};
    addresses.entries["Relay 7"] = {ProbePhase::Failed, std::nullopt, std::nullopt};
    container.notifier(providers::outboundIpProbeProvider)->setState(addresses);
}

models::Config sceneConfig()
{
    models::Config config;
    config.appSettingProps.disabledServices = {"netflix", "spotify"};
    return config;
}

// One page on a state container of its own.
class ServiceSheetBoard final : public toolkit::StatefulComponent {
public:
    explicit ServiceSheetBoard(bool manage) : m_manage(manage) {}

    [[nodiscard]] bool manage() const { return m_manage; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_manage;
};

class ServiceSheetBoardState final : public toolkit::StateOf<ServiceSheetBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        ComponentPtr page;
        if (component().manage())
            page = std::make_shared<views::dashboard::ServiceManageView>(*m_container);
        else
            page = std::make_shared<views::dashboard::ServiceStatusSheet>(*m_container);
        return std::make_shared<SceneAppWindow>(
            SceneAppWindowOptions{.size = {400, 720}, .home = std::move(page)});
    }

protected:
    void initState() override
    {
        auto overrides = providers::buildStartupOverrides(common::AppState{}, sceneConfig(), false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        seed(*m_container);
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ServiceSheetBoard::createState() const
{
    return std::make_unique<ServiceSheetBoardState>();
}

} // namespace

ComponentPtr serviceSheetsScene()
{
    return sceneWindowRow(
        {std::make_shared<ServiceSheetBoard>(false), std::make_shared<ServiceSheetBoard>(true)},
        24);
}

} // namespace ui::gallery
