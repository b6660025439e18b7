#pragma once

#include "app/xboard/config/xboard_module_ports.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/services/update/xb_apk_downloader.h"
#include "app/xboard/services/update/xb_update_service.h"
#include "app/xboard/services/update/xb_update_source_ranking.h"
#include "reactive/notifier.h"
#include "reactive/provider.h"
#include "reactive/timer_service.h"
#include "xboard_sdk/api/models/content_models.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

// The update the panel offers, for the update dialog; none when there is none.
class AvailableUpdate final : public reactive::Notifier<std::optional<xboard::AppUpdateModel>> {
public:
    void set(std::optional<xboard::AppUpdateModel> update) { setState(std::move(update)); }
    void clear() { setState(std::nullopt); }

protected:
    std::optional<xboard::AppUpdateModel> build(reactive::Ref&) override { return std::nullopt; }
};

extern const reactive::NotifierProvider<AvailableUpdate> availableUpdateProvider;

// Where the update dialog gets a fresh country lookup and mirror probe for each ranking
// (XbUpdateSourceRanking), through the process-wide connection rules.
extern const reactive::Provider<std::shared_ptr<const XbUpdateRegionLookupFactory>>
    xbUpdateRegionLookupFactoryProvider;
extern const reactive::Provider<std::shared_ptr<const XbUpdateSourceProbeFactory>>
    xbUpdateSourceProbeFactoryProvider;

// Fetches an offered installer from the first source that delivers it and starts it.
using XbUpdateDownload = std::function<QCoro::Task<DownloadResult>(XbInstallerDownload)>;
// The process's one downloader (one update at a time), fetching into "update" under the
// application's temporary folder.
extern const reactive::Provider<std::shared_ptr<const XbUpdateDownload>> xbUpdateDownloadProvider;
// Whether this build installs an update itself; without, the dialog hands a link to the browser.
extern const reactive::Provider<bool> xbInAppUpdateSupportedProvider;

// The process's update checks, against the client and race controller start-up published.
// Nothing happens while either is missing. timers measures the once-a-day start-up runs.
class ContainerUpdateChecks final : public UpdateCheckPort {
public:
    ContainerUpdateChecks(reactive::Container& container, reactive::TimerService& timers);
    ~ContainerUpdateChecks() override;

    QCoro::Task<void> runAutomatic(bool startup) override;
    void onApiEndpointChanged() override;
    // A check the user asked for (the about page, the update dialog, the Mine tab). A found
    // update is published and a "no newer build" clears the published one; a failed check
    // leaves it. None while the panel client or the race is missing. Taps that come while a
    // check is out share its request. Never throws: a check that fails is UpdateCheckFailed.
    QCoro::Task<std::optional<UpdateCheckResult>> checkNow();

private:
    struct Adapters;
    reactive::Container& m_container;
    std::unique_ptr<Adapters> m_adapters;
    std::unique_ptr<XbUpdateService> m_service;
};

// The checks the user asks for, once the module's services exist; none before.
extern const reactive::NotifierProvider<PanelHolder<std::shared_ptr<ContainerUpdateChecks>>>
    manualUpdateChecksProvider;

} // namespace xbpanel
