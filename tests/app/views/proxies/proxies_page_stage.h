#pragma once

#include "app/database/stores/profiles_dao.h"
#include "app/models/core/external_provider.h"
#include "app/models/core/proxy.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "app/views/proxies/proxy_card.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"

#include <map>
#include <string>

namespace views::proxies {

inline constexpr std::int64_t kListProfile = 7;

inline models::Group groupOf(std::string name, int proxies, std::string now = {},
                             models::GroupType type = models::GroupType::Selector)
{
    models::Group group;
    group.name = std::move(name);
    group.type = type;
    group.hidden = false;
    if (!now.empty())
        group.now = std::move(now);
    for (int index = 0; index < proxies; ++index)
        group.all.push_back({.name = group.name + "-" + std::to_string(index),
                             .type = "Http",
                             .now = std::nullopt,
                             .providerName = std::nullopt});
    return group;
}

// A provider the core reports, fetched over HTTP.
inline models::ExternalProvider providerOf(std::string name, std::string type, std::int64_t count)
{
    models::ExternalProvider provider;
    provider.name = std::move(name);
    provider.type = std::move(type);
    provider.count = count;
    provider.vehicleType = "HTTP";
    return provider;
}

// The proxies page's layouts over the real state layer: groups as the core reported them, a
// current profile in SQLite, and the proxies action storing what the page chooses.
class ProxiesPageStage : public dashboard_test::DashboardActionStage {
protected:
    explicit ProxiesPageStage(std::vector<reactive::Override> extra = {})
        : DashboardActionStage(false, {}, std::move(extra))
    {
        container.notifier(providers::screenActionsProvider)
            ->setState({.setup = &setup, .core = &coreAction, .proxies = &proxies});
        test_support::resultOf(executor.run([](database::Connection& connection) {
            database::ProfilesDao::upsert(connection,
                                          models::Profile::create(kListProfile, "Mine"));
        }));
        test_support::processUntil(
            [&] { return !container.read(providers::profilesProvider).empty(); });
        container.notifier(providers::currentProfileIdProvider)->setState(kListProfile);
        // As in the program, what waits for the frame runs once the view has drawn it.
        container.setAfterFrameHook([this](std::function<void()> callback) {
            view.scheduler().addPostFrameCallback(
                [callback = std::move(callback)](toolkit::FrameTime) { callback(); });
            view.scheduler().scheduleFrame();
        });
    }

    // The cards built, by proxy name, where they are.
    std::map<std::string, QRectF> cards()
    {
        std::map<std::string, QRectF> shown;
        dashboard_test::visitStageElements(element(), [&](toolkit::Element& found) {
            if (const auto* card = dynamic_cast<const ProxyCard*>(&found.component()))
                shown[card->options().proxy.name] = boundsOf(found);
        });
        return shown;
    }
    std::optional<models::Profile> storedProfile()
    {
        return test_support::resultOf(executor.run([](database::Connection& connection) {
            return database::ProfilesDao::byId(kListProfile).read(connection);
        }));
    }
};

} // namespace views::proxies
