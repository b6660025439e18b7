#pragma once

#include "app/common/local_address.h"
#include "app/core/helper_endpoint.h"
#include "app/settings/platform_folders.h"
#include "app/xboard/config/xboard_config.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

namespace reactive {
class Container;
struct Override;
} // namespace reactive
namespace settings {
class AppPath;
class BootGuard;
class Preferences;
} // namespace settings
namespace common {
class CommonPrint;
class Debouncer;
class Throttler;
} // namespace common
namespace l10n {
class AppLocalizations;
class MessageRegistry;
} // namespace l10n
namespace network {
class HttpOverrides;
}
namespace core {
class CoreEventManager;
class CoreService;
class HelperClient;
class NativeLib;
} // namespace core
namespace database {
class Executor;
}
namespace plugins {
class ChannelRegistry;
class Connectivity;
class Proxy;
class WifiSsidManager;
} // namespace plugins
namespace presentation {
class Dialogs;
}
namespace providers {
class GlobalState;
}
namespace xboard {
class XBoardSDK;
}
namespace xbpanel {
class SentryBootstrap;
}

namespace app {

// What the services are built over; the defaults are the installed application's. Tests give
// folders of their own.
struct AppServicesSetup {
    settings::PlatformFolders folders = settings::PlatformFolders::system();
    // Where the helper, the core and "manifest.json" are; empty for the running program's.
    QString applicationDirectory;
    core::HelperLocation helperLocation = core::HelperLocation::system();
    // The panel configuration of the run, built before the settings load.
    std::function<xbpanel::XboardConfig()> panelConfig =
        &xbpanel::XboardConfig::shippedForThisSystem;
};

// The composition root: owns the services that live for the whole run and hands them on by
// reference; holders reach them through the container slots of overrides(). Built after the
// application object and destroyed before it, so that no Qt object it owns outlives the event
// machinery. Two are still installed for code that is handed nothing (the logger and the crash
// reporter); the installations end before the services they name.
//
// Building touches no file of the data folder: a second start that finds the single-instance
// lock held exits having opened nothing there. What reads or writes the data folder (the
// preferences store, the database, the core service and its spill files) comes with
// openDataFolder, which start-up calls once the lock is held. The state container is received
// from start-up, never created or disposed here. Main thread only.
class AppServices final {
public:
    explicit AppServices(AppServicesSetup setup = {});
    ~AppServices();
    AppServices(const AppServices&) = delete;
    AppServices& operator=(const AppServices&) = delete;

    // Builds the services over the data folder. Once, after the lock is held.
    void openDataFolder();
    [[nodiscard]] bool isDataFolderOpen() const { return m_dataFolder != nullptr; }

    // The container start-up created and keeps; these services only read it.
    void receiveContainer(reactive::Container& container) { m_container = &container; }
    // Null until received.
    [[nodiscard]] reactive::Container* container() const { return m_container; }
    // The slots through which holders reach these services; start-up creates the container
    // with them once the data folder is open (before, std::logic_error). A service the slots
    // name is built when a holder first reads it.
    [[nodiscard]] std::vector<reactive::Override> overrides() const;

    // The logger, installed for commonPrint() while the services live, so that they may log
    // until the last of them has ended.
    [[nodiscard]] common::CommonPrint& logger() const;
    [[nodiscard]] settings::AppPath& appPath() const;
    // The connection rules of the run: start-up installs them over the state, and the
    // application's requests are handed them for the certificate rule.
    [[nodiscard]] network::HttpOverrides& httpOverrides() const;
    // The run's message catalogs: every locale load goes through it. Shared, because the
    // instances a load answers keep it and may be read after the services end.
    [[nodiscard]] std::shared_ptr<l10n::MessageRegistry> messages() const;
    // The run's texts, in the locale of the latest load through messages() (English before
    // the first): what every service below the screens words its messages with.
    [[nodiscard]] const l10n::AppLocalizations& localizations() const;
    [[nodiscard]] common::Debouncer& debouncer() const;
    [[nodiscard]] common::Throttler& throttler() const;
    [[nodiscard]] settings::BootGuard& bootGuard() const;
    [[nodiscard]] presentation::Dialogs& dialogs() const;
    [[nodiscard]] core::CoreEventManager& coreEvents() const;
    [[nodiscard]] core::HelperClient& helperClient() const;
    [[nodiscard]] const xbpanel::XboardConfig& panelConfig() const;
    // The crash-report gateway the static reporting calls reach; started by the panel module.
    [[nodiscard]] xbpanel::SentryBootstrap& crashReporting() const;
    // The panel client; initialised by the panel module.
    [[nodiscard]] xboard::XBoardSDK& panelClient() const;
    [[nodiscard]] providers::GlobalState& globalState() const;
    // Where the runner registers the native sides of its plugins and the application's method
    // channels find them.
    [[nodiscard]] plugins::ChannelRegistry& channels() const;
    // The system proxy over the "proxy" channel.
    [[nodiscard]] plugins::Proxy& systemProxy() const;
    // The machine's connectivity, which every follower shares.
    [[nodiscard]] plugins::Connectivity& connectivity() const;
    [[nodiscard]] plugins::WifiSsidManager& wifiSsid() const;
    // Where the machine's network interfaces are listed from: the operating system.
    [[nodiscard]] const common::InterfaceLister& networkInterfaces() const;
    // The support library, which start-up initialises.
    [[nodiscard]] core::NativeLib& nativeLibrary() const;
    // The client of the IP-quality lookups, made on first use.
    [[nodiscard]] QNetworkAccessManager& ipQualityNetwork() const;
    // These three throw std::logic_error before openDataFolder.
    [[nodiscard]] settings::Preferences& preferences() const;
    [[nodiscard]] database::Executor& database() const;
    [[nodiscard]] core::CoreService& coreService() const;

private:
    struct Base;
    struct DataFolder;

    [[nodiscard]] DataFolder& dataFolder() const;

    AppServicesSetup m_setup;
    std::unique_ptr<Base> m_base;
    std::unique_ptr<DataFolder> m_dataFolder;
    reactive::Container* m_container = nullptr;
};

} // namespace app
