#include "app/gallery/ip_quality_scenes.h"

#include "app/common/app_state.h"
#include "app/common/network/ip_quality_lookup.h"
#include "app/features/ip_quality/ip_quality_sheet.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/ip_quality_provider.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

using models::IpQualitySource;
using toolkit::ComponentPtr;
using Status = network::IpQualitySourceStatus;

constexpr const char* kSceneIp = "203.0.113.7";

enum class IpQualityLook { Report, Loading, Failure };

models::IpQuality sceneReport()
{
    models::IpQuality report;
    report.ip = kSceneIp;
    report.source = IpQualitySource::IpData;
    report.type = models::IpType::Residential;
    report.organization = "Example Broadband";
    report.asn = 64500;
    report.isVpn = true;
    report.isProxy = true;
    return report;
}

// What the look shows: a stored report, a lookup that ends only when the sheet goes, or every
// service failing.
std::shared_ptr<const providers::IpQualityServices> sceneServices(IpQualityLook look)
{
    auto services =
        std::make_shared<providers::IpQualityServices>(*providers::ipQualityServicesUnstored({}));
    if (look == IpQualityLook::Report)
        services->read =
            [](std::string ip,
               std::chrono::seconds) -> QCoro::Task<std::optional<database::IpQualityRecord>> {
            co_return database::IpQualityRecord{
                ip, sceneReport(), models::DateTime::now().millisecondsSinceEpoch() / 1000};
        };
    services->lookup = [look](std::string,
                              reactive::CancelToken cancel) -> QCoro::Task<models::IpQuality> {
        if (look == IpQualityLook::Loading) {
            reactive::SharedCompleter<void> gone;
            cancel.onCancel([gone]() mutable { gone.complete(); });
            co_await gone;
        }
        throw network::IpQualityLookupException({{IpQualitySource::IpApi, Status::IpMismatch},
                                                 {IpQualitySource::IpQualityScore, Status::Failed},
                                                 {IpQualitySource::ProxyCheck, Status::RateLimited},
                                                 {IpQualitySource::IpData, Status::Timeout},
                                                 {IpQualitySource::IpRegistry, Status::NoType},
                                                 {IpQualitySource::AbuseIpDb, Status::Timeout}});
    };
    return services;
}

// The sheet on a state container of its own.
class IpQualityBoard final : public toolkit::StatefulComponent {
public:
    explicit IpQualityBoard(IpQualityLook look) : m_look(look) {}

    [[nodiscard]] IpQualityLook look() const { return m_look; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    IpQualityLook m_look;
};

class IpQualityBoardState final : public toolkit::StateOf<IpQualityBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {400, 720},
            .home =
                std::make_shared<features::ip_quality::IpQualitySheet>(*m_container, kSceneIp)});
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::ipQualityServicesProvider.overrideWithValue(
            sceneServices(component().look())));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> IpQualityBoard::createState() const
{
    return std::make_unique<IpQualityBoardState>();
}

} // namespace

ComponentPtr ipQualityScene()
{
    return sceneWindowRow({std::make_shared<IpQualityBoard>(IpQualityLook::Report),
                           std::make_shared<IpQualityBoard>(IpQualityLook::Loading),
                           std::make_shared<IpQualityBoard>(IpQualityLook::Failure)},
                          24);
}

} // namespace ui::gallery
