#pragma once

#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/record/json_codec.h"
#include "app/presentation/manual_download.h"
#include "app/providers/actions/traffic_port.h"
#include "app/providers/actions/update_installer.h"

#include "reactive/cancel_token.h"
#include "reactive/lifetime_token.h"

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace network {
class ReleaseUpdater;
}
namespace reactive {
class Container;
}

namespace providers {

class ExitPort;
class GlobalState;
class RunningSwitch;

struct CommonActionPorts {
    RunningSwitch& running;
    ExitPort& exit;
    network::ReleaseUpdater& releases;
    // The folder downloads go to; emptied before each download and after a failed one.
    QString updateFolder;
    InstallerStarter startInstaller = startUpdateInstaller;
    presentation::LinkOpener openLink = presentation::openInBrowser;
};

// Whether an update offer answers a check the user asked for, or the one at start-up.
enum class UserCheck { No, Yes };

// The rule → global → direct → rule cycle of the outbound mode.
[[nodiscard]] models::Mode nextMode(models::Mode mode);

// "Ombrel-<version>-<suffix>" for a release tag with or without its leading "v".
[[nodiscard]] std::string updateInstallerName(std::string_view tag, std::string_view suffix);

// The operations without a larger home: the start switch, the outbound mode, the traffic
// refresh of the runtime ticker and the program's own update (check, offer, verified download,
// install). One download at a time: a download state, once there, refuses another until it is
// dropped. Lives as long as the program.
class CommonAction final : public TrafficPort {
public:
    CommonAction(reactive::Container& container, GlobalState& global, CommonActionPorts ports);
    CommonAction(const CommonAction&) = delete;
    CommonAction& operator=(const CommonAction&) = delete;

    // Starts the proxy when it is off and stops it when it runs; a start before initialisation
    // finished also initialises. A failure shows as a banner.
    QCoro::Task<void> toggleRunning();
    void cycleMode();
    // A refresh that arrives while one waits for the core is dropped. Either call failing is
    // only logged and leaves the other's result stored.
    QCoro::Task<void> updateTraffic() override;

    // False without asking when automatic checks are off or the check fails.
    QCoro::Task<bool> checkUpdateAutomatically();
    // Completes when the offer dialog is closed.
    QCoro::Task<void> offerUpdate(std::optional<records::Json> release,
                                  UserCheck isUser = UserCheck::No);
    // Downloads the latest release whatever its version, when this installation updates itself.
    QCoro::Task<void> updateDownloadTest();
    // Downloads and verifies the installer, publishing its progress; a failure other than a
    // cancellation is logged and offered as a manual download.
    QCoro::Task<void> downloadUpdate(std::string tag, std::string fileName);
    void cancelUpdateDownload();
    void dismissUpdate();
    // Only with a ready update: a started installer ends the program so it can be replaced.
    QCoro::Task<void> installUpdate();

private:
    QCoro::Task<void> refreshTraffic();
    QCoro::Task<void> download(reactive::CancelToken token, std::string tag, std::string fileName);
    QCoro::Task<void> showDownloadFailure(std::string message);
    void clearDownloads() const;

    reactive::Container& m_container;
    GlobalState& m_global;
    CommonActionPorts m_ports;
    bool m_isUpdatingTraffic = false;
    std::optional<reactive::CancelToken> m_updateCancelToken;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
