#include "app/startup/desktop/desktop_application.h"

#include "app/app_services.h"
#include "app/application/app_tray.h"
#include "app/application/application.h"
#include "app/application/connection_rules.h"
#include "app/application/connectivity_reaction.h"
#include "app/application/desktop_ports.h"
#include "app/application/install_config_question.h"
#include "app/application/launch_links.h"
#include "app/application/periodic_refresh.h"
#include "app/application/root_dialog_presenter.h"
#include "app/application/start_frame.h"
#include "app/application/window_service_port.h"
#include "app/common/app_state.h"
#include "app/common/build_identity.h"
#include "app/common/common_print.h"
#include "app/common/network/http_overrides.h"
#include "app/common/network/self_update.h"
#include "app/common/rotating_log_file.h"
#include "app/common/system/auto_launch.h"
#include "app/common/system/link_manager.h"
#include "app/core/native/native_lib.h"
#include "app/core/native/pipe_folder.h"
#include "app/core/pipe_address.h"
#include "app/database/damaged_database.h"
#include "app/database/holders/write_failure.h"
#include "app/database/sql/database_codes.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/manager/action_hot_key_commands.h"
#include "app/manager/app_state_manager.h"
#include "app/manager/connectivity_manager.h"
#include "app/manager/hot_key_manager.h"
#include "app/manager/palette_brightness.h"
#include "app/manager/proxy_manager.h"
#include "app/manager/system_proxy_queue.h"
#include "app/manager/tray_manager.h"
#include "app/manager/window_manager.h"
#include "app/models/common/package_info.h"
#include "app/pages/editor/text_page_builder.h"
#include "app/pages/init_error/init_error_app.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/connectivity/connectivity.h"
#include "app/plugins/proxy/proxy.h"
#include "app/plugins/tray/tray.h"
#include "app/plugins/tray/tray_environment.h"
#include "app/plugins/wifi_ssid/wifi_ssid_manager.h"
#include "app/plugins/window/desktop_window.h"
#include "app/plugins/window/window_listener.h"
#include "app/plugins/window/window_service.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/backup_restore_task.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/global_state.h"
#include "app/providers/network_consent.h"
#include "app/providers/panel_enabled_provider.h"
#include "app/providers/route_tracker.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/providers/theme_state.h"
#include "app/settings/app_path.h"
#include "app/settings/boot_guard.h"
#include "app/settings/clear_app_data.h"
#include "app/settings/legacy_settings_conversion.h"
#include "app/settings/preferences.h"
#include "app/settings/settings_migration.h"
#include "app/settings/stored_password.h"
#include "app/startup/desktop/application_actions.h"
#include "app/startup/desktop/desktop_bootstrap_steps.h"
#include "app/startup/earlier_runs_sweep.h"
#include "app/startup/first_frame/bootstrap.h"
#include "app/startup/init_failure_window.h"
#include "app/startup/legacy_token_import.h"
#include "app/startup/single_instance_lock.h"
#include "app/startup/startup_steps.h"
#include "app/ui/dialogs/system_file_dialogs.h"
#include "app/views/about/about_page_services.h"
#include "app/views/backup_and_restore/backup_page_services.h"
#include "app/views/developer/developer_page_services.h"
#include "app/views/disclaimer/disclaimer_view.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"
#include "app/xboard/client/file_secure_key_store.h"
#include "app/xboard/client/recovering_token_storage.h"
#include "app/xboard/module/xboard_module.h"
#include "app/xboard/module/xboard_module_services.h"
#include "app/xboard/providers/container_profile_sync_host.h"
#include "app/xboard/providers/sentry_reporting_preference.h"
#include "app/xboard/services/crash_reports/sentry_bootstrap.h"
#include "app/xboard/services/endpoints/endpoint_probe.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/support_chat/crisp_support_service.h"
#include "app/xboard/shell/chrome/xb_ui_compatibility_host.h"
#include "app/xboard/shell/welcome/xb_welcome_dialog.h"
#include "app/xboard/shell/xboard_app_shell.h"
#include "reactive/run_in_background.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/has_code.h"
#include "app/models/record/record_codes.h"
#include "lumiq_ui/chrome/disclaimer_prompt.h"
#include "reactive/failure_report.h"
#include "reactive/post.h"
#include "reactive/reactive.h"
#include "reactive/spawn.h"
#include "reactive/stack_trace.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"
#include "xboard_sdk/core/logging/log_redaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <variant>

namespace startup {
namespace desktop {

// The environment variable that asks the program to end as soon as it finished starting, so
// that a run in CI proves the whole start-up and exit.
constexpr const char* kSmokeExitVariable = "PELAXON_SMOKE_EXIT";
// With the smoke exit: the file the host window's picture is written to just before it.
constexpr const char* kSmokeScreenshotVariable = "PELAXON_SMOKE_SCREENSHOT";
const QString kWindowChannel = QStringLiteral("window");
const QString kCoreRootsAsset = QStringLiteral("core/Quelt.Meta/component/ca/ca-certificates.crt");

std::optional<QString> environmentValue(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

QString assetPath(const QString& relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/assets/") + relative;
}

} // namespace desktop

// Ends the program when the window showing the start-up failure is closed.
class ExitOnClose final : public plugins::WindowListener {
public:
    ExitOnClose(plugins::DesktopWindow& window, providers::ProcessExitPort& exit)
        : m_window(window), m_exit(exit)
    {
        m_window.addListener(*this);
    }
    ~ExitOnClose() override { m_window.removeListener(*this); }
    void onWindowClose() override { m_exit.exit(0); }

private:
    plugins::DesktopWindow& m_window;
    providers::ProcessExitPort& m_exit;
};

class DesktopApplication::Parts final : public StartupSteps {
public:
    explicit Parts(LaunchHost host) : m_host(std::move(host))
    {
        m_links.receive(m_host.arguments);
        m_services.dialogs().setPresenter(m_presenter);
    }

    [[nodiscard]] plugins::ChannelRegistry& channels() { return m_services.channels(); }

    ~Parts() override
    {
        // The host writes into the container until told to stop; the module, which ends first
        // of the members, listens to it.
        if (m_panelHost)
            m_panelHost->retire();
        // The connection rules read the container, which ends before the services.
        m_services.httpOverrides().install({});
    }

    void installErrorHook() override
    {
        reactive::setFailureSink([](const reactive::Failure& failure) {
            const std::string text = "exception: " + failure.label + " ===> " + failure.error;
            // The trace helps whoever reads the log, not whoever watches the console.
            const std::string trace = "stack of " + failure.label + ": " + failure.trace;
            reactive::post(qApp, [text, trace] {
                common::commonPrint().log(text, models::LogLevel::Warning);
                common::commonPrint().logDetail(trace);
            });
        });
    }

    QCoro::Task<bool> acquireLock() override
    {
        const bool held = co_await m_lock.acquire();
        // Only the holder of the lock writes into the data folder, the log included.
        if (held && !common::commonPrint().filePath())
            common::commonPrint().setFile(std::make_shared<common::RotatingLogFile>(
                m_services.appPath().logFilePath(),
                [](const std::string& line) { return xboard::redactSecrets(line); }));
        co_return held;
    }

    void exitProcess(int code) override { m_processExit.exit(code); }

    QCoro::Task<void> sweepLeftovers() override
    {
        struct Removed {
            int corePipes = 0;
            startup::EarlierRunsSwept earlier;
        };
        auto sweeping = reactive::runInBackground(
            [startedAt = m_startedAt](settings::AppPath* paths) {
                // The pipes first: a restore that cannot be resolved fails the rest.
                return Removed{core::removeAbandonedPipes(core::runtimeFolder()),
                               startup::sweepEarlierRunsLeftovers(*paths, startedAt)};
            },
            &m_services.appPath());
        const Removed removed = co_await std::move(sweeping);
        if (removed.earlier.restores > 0)
            common::commonPrint().log("resolved " + std::to_string(removed.earlier.restores) +
                                      " restores earlier runs left unfinished");
        if (removed.earlier.temporaryFiles > 0)
            common::commonPrint().log("removed " + std::to_string(removed.earlier.temporaryFiles) +
                                      " temporary files earlier runs left");
        if (removed.corePipes > 0)
            common::commonPrint().log("removed " + std::to_string(removed.corePipes) +
                                      " core pipes earlier runs left");
    }

    void openPreferences() override { m_services.openDataFolder(); }

    QCoro::Task<void> startCrashReporting() override
    {
        co_await m_services.crashReporting().startFromConfig(
            m_services.panelConfig(),
            [this]() -> QCoro::Task<std::optional<bool>> {
                settings::PreferenceCache* cache = co_await m_services.preferences().cache();
                co_return xbpanel::SentryReportingPreferenceStore(*cache).readEnabled();
            },
            xbpanel::SharePreference::Yes);
    }

    [[nodiscard]] bool isPanelEnabled() const override { return m_services.panelConfig().enabled; }

    QCoro::Task<void> importLegacyTokenRecord() override
    {
        settings::PreferenceCache* cache = co_await m_services.preferences().cache();
        const std::string key =
            xbpanel::client::RecoveringTokenStorage::baseKeyFor(m_services.panelConfig().flavorId) +
            "_record_v2";
        co_await startup::importLegacyTokenRecord(
            *cache, key, legacyPreferenceFiles(desktop::environmentValue("APPDATA")));
    }

    QCoro::Task<void> initNativeLibrary() override { co_await m_services.nativeLibrary().init(); }

    QCoro::Task<int> windowsMajorVersion() override { co_return 0; }

    void createProcessServices() override
    {
        m_global.setAppEnv("stable");
        if (!m_services.channels().handler(desktop::kWindowChannel))
            return;
        m_desktopWindow = std::make_unique<plugins::DesktopWindow>(
            plugins::MethodChannel(desktop::kWindowChannel, m_services.channels()));
        m_window = std::make_unique<plugins::WindowService>(
            *m_desktopWindow,
            plugins::WindowService::Environment{
                QCoreApplication::applicationFilePath().toStdString(),
                QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString(),
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                    .toStdString(),
                m_host.displays, [] { return qGuiApp->devicePixelRatio(); }, m_host.screens});
    }

    // No platform palette here: the accent stays the default and there are no seeds.
    QCoro::Task<providers::DynamicColors> dynamicPalette() override
    {
        co_return providers::DynamicColors{};
    }

    QCoro::Task<reactive::Container*> initApp(int windowsVersion,
                                              providers::DynamicColors palette) override
    {
        if (!co_await m_lock.acquire()) {
            common::commonPrint().log("another instance owns the data directory, exiting");
            exitProcess(0);
            co_return nullptr;
        }
        m_global.setPackageInfo(common::packageInfoOfThisBuild());
        settings::SettingsMigration migration(
            m_services.preferences(), settings::storedPasswordForm(),
            settings::legacySettingsConversion(m_services.appPath().dataDirPath(), {}));
        settings::BootSettings boot =
            co_await settings::migrateSettingsAndDecide(migration, m_services.bootGuard());
        m_bootDecision = boot.decision;
        models::Config config = std::move(boot.config);
        const models::PatchQueltConfig normalized = config.patchQueltConfig.normalized();
        if (!(normalized == config.patchQueltConfig)) {
            config.patchQueltConfig = normalized;
            if (!co_await m_services.preferences().saveConfig(
                    config.toJson(settings::storedPasswordForm())))
                throw records::CodedFailure(common::codes::kPreferencesNotSaved,
                                            "the normalised settings could not be saved");
        }
        co_await restoreStaleSystemProxy();

        common::AppState state;
        state.systemBrightness = manager::paletteBrightness();
        state.version = windowsVersion;
        // Before the feeds open it: read there, a damaged file fails where nothing can show it.
        auto checkingDatabase = reactive::runInBackground(
            [](std::string path) {
                database::setAsideIfDamaged(path);
                return true;
            },
            m_services.appPath().databasePath().toStdString());
        (void)co_await std::move(checkingDatabase);
        m_feeds = std::make_unique<providers::DatabaseStoreFeeds>(m_services.database(),
                                                                  database::logOptimisticFailure);
        std::vector<reactive::Override> overrides =
            providers::buildStartupOverrides(state, config, m_services.panelConfig().enabled);
        for (reactive::Override& feed : m_feeds->overrides())
            overrides.push_back(std::move(feed));
        for (reactive::Override& service : m_services.overrides())
            overrides.push_back(std::move(service));
        overrides.push_back(application::startFrameProfilePages());
        overrides.push_back(application::startFrameSectionPages());
        overrides.push_back(application::startFrameSections(
            [this]() -> reactive::Container& { return *m_container; }));
        overrides.push_back(
            page_hooks::textPageProvider.overrideWithValue(editor_page::textPageBuilder()));
        overrides.push_back(
            views::backup_and_restore::backupPageServicesProvider.overrideWithValue(&m_backupPage));
        overrides.push_back(
            views::about::aboutPageServicesProvider.overrideWithValue(&m_aboutPage));
        overrides.push_back(
            views::developer::developerPageServicesProvider.overrideWithValue(&m_developerPage));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        m_global.setContainer(*m_container);
        m_services.receiveContainer(*m_container);
        m_container->notifier(providers::dynamicColorProvider)->setState(palette);

        const auto locale = l10n::localeFromSetting(config.appSettingProps.locale);
        m_locale = locale ? *locale : application::platformLocale();
        l10n::AppLocalizations::load(m_services.messages(), m_locale);
        m_localeLoaded = true;
        if (const std::optional<QString>& copy = m_services.preferences().damagedCopy())
            m_services.dialogs().showBanner(
                m_services.localizations().settingsDamagedTip(
                    QDir::toNativeSeparators(*copy).toStdString(), logFileName()),
                presentation::BannerLevel::Warning);
        if (m_window)
            co_await m_window->init(config.windowProps);
        makeActions();
        co_return m_container.get();
    }

    QCoro::Task<void> trustCoreRoots() override
    {
        QFile asset(desktop::assetPath(desktop::kCoreRootsAsset));
        if (!asset.exists())
            co_return;
        if (!asset.open(QIODevice::ReadOnly))
            throw records::CodedFailure(records::codes::kFileUnreadable,
                                        asset.errorString().toStdString());
        const QByteArray bytes = asset.read(16 * 1024 * 1024);
        if (bytes.isEmpty())
            co_return;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(QSslCertificate::fromData(bytes, QSsl::Pem));
        QSslConfiguration::setDefaultConfiguration(tls);
    }

    void installHttpOverrides(reactive::Container& container) override
    {
        m_services.httpOverrides().install(application::coreConnectionRules(container));
    }

    // Whatever escapes here is reported by the start-up, which then goes on without the panel.
    QCoro::Task<void> bootPanelModule(reactive::Container& container) override
    {
        settings::PreferenceCache* preferences = co_await m_services.preferences().cache();
        if (!preferences)
            throw records::CodedFailure(common::codes::kPreferencesUnopened,
                                        "the preferences could not be opened");
        makePanelModule(container, *preferences);
        QCoro::Task<void> booting = m_panelModule->bootstrap(container, m_services.panelConfig());
        co_await std::move(booting);
    }

    void runRootView(reactive::Container& container) override
    {
        std::shared_ptr<application::ApplicationSetup> setup = application::startFrameSetup(
            {container, m_actions->theme(), m_desktopWindow.get(),
             [this] { reactive::spawn(m_actions->system().handleClose(), "handleClose"); }},
            m_services.messages(), m_rootKey, desktopManagers(container, m_rootKey));
        // Panel mode's root screen is the panel shell, in place of the core client's home.
        if (container.read(providers::panelEnabledProvider))
            setup->home = std::make_shared<xbpanel::XbUiCompatibilityHost>(
                std::make_shared<xbpanel::XboardAppShell>(xbpanel::XboardAppShellParts{
                    container, &m_actions->proxies(), &m_actions->running()}));
        setup->afterFirstFrame = [this]() -> QCoro::Task<void> { co_await afterFirstFrame(); };
        setup->onDisposed = [this] {
            m_refresh.reset();
            m_links.listen({});
            m_linkManager.destroy();
        };
        setup->exitProcess = [this](int code) { exitProcess(code); };
        m_host.showContent(std::make_shared<application::Application>(std::move(setup)));
    }

    QCoro::Task<void> bootPanelModuleInBackground(reactive::Container& container) override
    {
        if (!m_panelModule)
            co_return;
        // The panel's bootstrap, its endpoint race and the update check all go out to the
        // network, which waits for the user's consent of a first start.
        co_await providers::networkConsentGiven(container);
        // The background start fetches its bootstrap over TLS at once. Loading the TLS library
        // and reading its settings takes tens of milliseconds, which a worker spends while the
        // main thread draws the first frame; the fetch then finds TLS ready.
        auto loadingTls = reactive::runInBackground(
            [](std::monostate) { return QSslSocket::supportsSsl(); }, std::monostate{});
        (void)co_await std::move(loadingTls);
        QCoro::Task<void> background = m_panelModule->bootstrapAsync(container);
        co_await std::move(background);
    }

    void showInitFailure(std::exception_ptr error, std::string trace) override
    {
        common::commonPrint().logDetail("stack of the start-up failure: " + trace);
        const std::string sentence = initFailureText(error);
        if (!m_window) {
            // Before the window service exists nothing can show the failure, and a process
            // left running without a window would still answer the hand-over socket: every
            // later start would hand over to it instead of starting.
            common::commonPrint().logDetail(sentence);
            std::fprintf(stderr, "Pelaxon: %s\n", sentence.c_str());
            exitProcess(1);
            return;
        }
        common::commonPrint().log(sentence, models::LogLevel::Error);
        m_host.showContent(std::make_shared<init_error::InitErrorApp>(
            m_locale, l10n::AppLocalizations::load(m_services.messages(), m_locale),
            init_error::InitErrorScreenOptions{
                .error = QString::fromStdString(sentence),
                .stackTrace = QString::fromStdString(trace),
                .clearData = [this] { return clearDataAfterFailure(); },
                .exit = [this] { return exitAfterFailure(); },
                .writeClipboard = [this](const std::string& text) { m_clipboard.setText(text); }}));
        m_failureWindowClose = std::make_unique<ExitOnClose>(*m_desktopWindow, m_processExit);
        reactive::spawn(
            showInitFailureWindow(*m_desktopWindow, [this] { return m_window->centre(); }),
            "showInitFailureWindow");
    }

    void receiveArguments(const QStringList& arguments) { m_links.receive(arguments); }

    void requestExit()
    {
        if (!m_actions) {
            exitProcess(0);
            return;
        }
        reactive::spawn(m_actions->system().requestExit(), "requestExit");
    }

private:
    std::string initFailureText(const std::exception_ptr& error)
    {
        if (!m_localeLoaded) {
            m_locale = application::platformLocale();
            l10n::AppLocalizations::load(m_services.messages(), m_locale);
            m_localeLoaded = true;
        }
        const l10n::AppLocalizations& words = m_services.localizations();
        const std::string text =
            presentation::localizedErrorText(error, words, m_services.dialogs().coreStart());
        // An unwritable data folder is the whole story: no log could be written to point at. A
        // damaged database's sentence says all the user has to do, and points at the log itself.
        if (records::hasCode(error, common::codes::kDataFolderUnwritable) ||
            records::hasCode(error, database::codes::kDatabaseDamaged))
            return text;
        return words.startFailedTip(text, logFileName());
    }

    void writeSmokeScreenshot()
    {
        const QString file = qEnvironmentVariable(desktop::kSmokeScreenshotVariable);
        if (file.isEmpty() || !m_host.picture)
            return;
        if (!m_host.picture().save(file, "PNG"))
            common::commonPrint().log("the smoke screenshot could not be written to " +
                                          file.toStdString(),
                                      models::LogLevel::Warning);
    }

    std::string logFileName()
    {
        const QString log =
            common::commonPrint().filePath().value_or(m_services.appPath().logFilePath());
        return QDir::toNativeSeparators(log).toStdString();
    }

    // The start-up error screen under the kit's root in its own fixed theme, any text scale and
    // no glass; until the screen is built its page shows the sentence, so the user still learns
    // what failed.
    // What the error screen's Clear data removes; the database is closed first so that its
    // file can go.
    QCoro::Task<void> clearDataAfterFailure()
    {
        co_await m_services.database().close();
        co_await settings::clearAppData(m_services.preferences(), m_services.appPath(), [] {});
    }

    QCoro::Task<void> exitAfterFailure()
    {
        exitProcess(0);
        co_return;
    }

    // The system-proxy plugin keeps what it changed inside the data folder, so a saved state
    // found while this process holds the lock was left by a run that ended without restoring
    // it. Restoring it before anything applies the proxy keeps a crash from leaving the
    // machine pointed at a dead port.
    QCoro::Task<void> restoreStaleSystemProxy()
    {
        if (!m_services.channels().handler(QStringLiteral("proxy")))
            co_return;
        try {
            if (!co_await m_services.systemProxy().stopProxy())
                common::commonPrint().log("restoring a stale system proxy failed",
                                          models::LogLevel::Warning);
        } catch (const std::exception& error) {
            common::commonPrint().log(std::string("restoring a stale system proxy failed: ") +
                                          error.what(),
                                      models::LogLevel::Warning);
        }
    }

    void makePanelModule(reactive::Container& container, settings::PreferenceCache& preferences)
    {
        m_panelHost = std::make_unique<xbpanel::ContainerProfileSyncHost>(
            container,
            xbpanel::ContainerProfileSyncHostPorts{
                m_services.database(), m_actions->setup(), m_actions->profileFiles(),
                [this]() -> QCoro::Task<void> {
                    (void)co_await m_actions->running().switchRunning(providers::RunIntent::Stop);
                },
                m_services.appPath()});
        m_panelSecureStore = std::make_unique<xbpanel::client::FileSecureKeyStore>(
            m_services.appPath().dataDirPath() + QStringLiteral("/secure"));
        m_panelHttp = xbpanel::createReleaseHttpClient();
        reactive::TimerService& timers = reactive::TimerService::system();
        m_panelServices =
            std::make_unique<xbpanel::XboardModuleServices>(xbpanel::XboardModuleServicesSetup{
                .container = container,
                .timers = timers,
                .coreEvents = m_services.coreEvents(),
                .preferences = preferences,
                .chatDriver = xbpanel::createPlatformCrispChatDriver(),
                .supportChatWebsiteId = [this] {
                    return m_services.panelConfig().supportChatWebsiteId;
                }});
        const std::optional<xbpanel::AesKey> key = m_services.panelConfig().bootstrapAesKey;
        m_panelModule = std::make_unique<xbpanel::XboardModule>(xbpanel::XboardModuleEnvironment{
            .sdk = m_services.panelClient(),
            .preferences = preferences,
            .profileHost = *m_panelHost,
            .timers = timers,
            .secureStore = m_panelSecureStore.get(),
            .probe = xbpanel::panelHealthProbe(*m_panelHttp, timers),
            .readAsset = xbpanel::assetFolderReader(desktop::assetPath(QString())),
            .fetchBootstrap =
                [this, &timers, key](std::vector<std::string> urls) {
                    return fetchPanelBootstrap(key, timers, std::move(urls));
                },
            .localeTag = [] { return QLocale::system().name().toStdString(); },
            .ports = m_panelServices->ports()});
    }

    QCoro::Task<std::optional<xbpanel::BootstrapFetchResult>>
    fetchPanelBootstrap(std::optional<xbpanel::AesKey> key, reactive::TimerService& timers,
                        std::vector<std::string> urls)
    {
        xbpanel::BootstrapFetcher fetcher(xbpanel::BootstrapDecryptor(key), *m_panelHttp, timers);
        QCoro::Task<std::optional<xbpanel::BootstrapFetchResult>> fetching =
            fetcher.fetch(std::move(urls));
        co_return co_await std::move(fetching);
    }

    void makeActions()
    {
        plugins::ChannelRegistry& registry = m_services.channels();
        if (registry.handler(QStringLiteral("tray"))) {
            m_tray = std::make_unique<plugins::Tray>(
                plugins::MethodChannel(QStringLiteral("tray"), registry),
                plugins::TrayEnvironment::forThisProgram());
            m_appTray = std::make_unique<plugins::AppTray>(
                *m_tray, trayCommands(), m_services.localizations(),
                [this] { return m_container->read(providers::panelEnabledProvider); });
        }
        if (registry.handler(QStringLiteral("proxy")))
            m_proxyQueue =
                std::make_unique<manager::SystemProxyQueue>(*m_container, m_services.systemProxy());
        providers::WindowPort* window = &m_unservedWindow;
        if (m_window) {
            m_windowPort = std::make_unique<plugins::WindowServicePort>(
                *m_window, [this] { return m_container->read(providers::windowSettingProvider); });
            window = m_windowPort.get();
        }
        m_actions = std::make_unique<ApplicationActions>(
            *m_container, m_services, m_global, *m_feeds,
            DesktopPorts{*window, m_clipboard, m_processExit, manager::paletteBrightness,
                         m_fileDialogs, m_appTray.get(), m_proxyQueue.get()});
        m_container->notifier(providers::screenActionsProvider)
            ->setState({&m_actions->setup(), &m_actions->core(), &m_actions->common(),
                        &m_actions->proxies(), &m_actions->profiles(), &m_actions->picker(),
                        &m_actions->ruleProviders(), &m_actions->resources(), &m_actions->geo(),
                        &m_actions->mitmModules(), &m_actions->scripts(), &m_actions->iconSets()});
        m_icons = std::make_unique<widgets::IconStore>(
            widgets::IconStore::Options{.cacheDirectory = iconCacheDirectory(),
                                        .request = &m_actions->request(),
                                        .logger = &m_services.logger()});
        m_hotKeyCommands = std::make_unique<manager::ActionHotKeyCommands>(
            *m_container,
            manager::HotKeyActionObjects{m_actions->common(), m_actions->system(),
                                         m_actions->setup(), m_actions->proxies(),
                                         m_actions->profiles(), [this]() -> QCoro::Task<void> {
                                             if (m_window)
                                                 co_await m_window->toggle();
                                         }});
        m_connectivityReaction = std::make_unique<application::ConnectivityReaction>(
            application::ConnectivityReaction::Ports{
                m_services.debouncer(),
                [this] { reactive::spawn(m_actions->system().updateLocalIp(), "updateLocalIp"); },
                [this] {
                    m_container->notifier(providers::routeTrackerProvider)->noteNetworkChange();
                },
                [this] {
                    reactive::spawn(m_actions->core().reportNetworkChange(), "reportNetworkChange");
                }});
        m_autoLaunch = std::make_unique<common::AutoLaunch>(
            "Ombrel", QCoreApplication::applicationFilePath().toStdString(),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
        m_bootSteps = std::make_unique<DesktopBootstrapSteps>(DesktopBootstrapSteps::Parts{
            *m_container, *m_actions, m_services.preferences(), m_services.dialogs(),
            m_services.bootGuard(), m_services.appPath().updateDirPath(), m_autoLaunch.get(),
            m_window.get(),
            [this] {
                return lumiq::showDisclaimer(m_rootKey, [this]() -> toolkit::ComponentPtr {
                    return std::make_shared<views::disclaimer::DisclaimerView>(*m_container, true);
                });
            },
            [this] { return askWelcome(); }});
        m_bootstrapRunner = std::make_unique<first_frame::Bootstrap>(*m_bootSteps, m_global);
        m_bootstrapRunner->setBootDecision(m_bootDecision);
        if (qEnvironmentVariable(desktop::kSmokeExitVariable) == QStringLiteral("1"))
            m_smokeExit = m_container->listen(
                providers::initProvider, [this](const bool*, const bool& initialised) {
                    if (!initialised)
                        return;
                    writeSmokeScreenshot();
                    reactive::spawn(m_actions->system().requestExit(), "smokeExit");
                });
        m_installConfig = std::make_unique<application::InstallConfigQuestion>(
            application::InstallConfigQuestion::Ports{
                .dialogs = m_services.dialogs(),
                .showWindow = m_window ? std::function<QCoro::Task<void>()>(
                                             [this] { return m_window->show(); })
                                       : nullptr,
                .addProfileFromUrl = [this](std::string url) {
                    return m_actions->profiles().addProfileFromUrl(std::move(url));
                }});
        m_refresh = std::make_unique<application::PeriodicRefresh>(
            reactive::TimerService::system(),
            std::vector<application::PeriodicRefresh::Step>{
                {"autoUpdateProfiles",
                 [this] { return m_actions->profiles().autoUpdateProfiles(); }},
                {"updateDueResources",
                 [this] { return m_actions->resources().updateDueResources(); }},
                {"syncMitmModules", [this] { return m_actions->mitmModules().refreshModules(); }}});
    }

    // Over the root navigator's overlay, whose context lies inside the navigator it publishes.
    QCoro::Task<bool> askWelcome()
    {
        auto* navigator = m_rootKey.currentState<toolkit::NavigatorState>();
        toolkit::OverlayState* overlay = navigator ? navigator->overlay() : nullptr;
        if (!overlay)
            co_return false;
        QCoro::Task<bool> answered = xbpanel::showXbWelcomeDialog(overlay->context());
        co_return co_await std::move(answered);
    }

    plugins::TrayMenuCommands trayCommands()
    {
        return {[this] { showWindow(); },
                [this] { reactive::spawn(m_actions->common().toggleRunning(), "toggleRunning"); },
                [this](models::Mode mode) { m_actions->setup().changeMode(mode); },
                [this] { m_actions->system().updateTun(); },
                [this] { m_actions->system().updateSystemProxy(); },
                [this] { m_actions->system().updateAutoLaunch(); },
                [this] { m_actions->system().copyProxyEnv(); },
                [this] { reactive::spawn(m_actions->system().requestExit(), "requestExit"); }};
    }

    void showWindow()
    {
        if (m_window)
            reactive::spawn(m_window->show(), "showWindow");
    }

    // The managers between the frame's theme and its header, outermost first, as far as the
    // desktop offers what each one ties the state to.
    std::vector<application::ManagerWrapper> desktopManagers(reactive::Container& container,
                                                             const toolkit::GlobalKey& rootKey)
    {
        std::vector<application::ManagerWrapper> chain;
        if (m_window)
            chain.push_back([this, &container](toolkit::ComponentPtr child) {
                return std::make_shared<manager::WindowManager>(
                    manager::WindowManagerPorts{container, m_services.debouncer(), *m_desktopWindow,
                                                m_window.get(),
                                                [this]() -> QCoro::Task<void> {
                                                    co_await m_actions->system().handleClose();
                                                },
                                                [this]() -> QCoro::Task<void> {
                                                    co_await m_actions->system().requestExit();
                                                },
                                                m_autoLaunch.get()},
                    std::move(child));
            });
        if (m_tray)
            chain.push_back([this, &container](toolkit::ComponentPtr child) {
                return std::make_shared<manager::TrayManager>(
                    manager::TrayManagerPorts{container, *m_tray,
                                              [this] { return m_actions->system().updateTray(); },
                                              [this] { showWindow(); }},
                    std::move(child));
            });
        chain.push_back([this, &container, &rootKey](toolkit::ComponentPtr child) {
            return std::make_shared<manager::HotKeyManager>(
                container,
                manager::HotKeyPorts{[this]() -> core::HotKeyRegistry& {
                                         return m_services.nativeLibrary().api().hotKeys();
                                     },
                                     *m_hotKeyCommands, &rootKey},
                std::move(child));
        });
        chain.push_back([this, &container](toolkit::ComponentPtr child) {
            return std::make_shared<manager::ProxyManager>(container, m_proxyQueue.get(),
                                                           std::move(child));
        });
        chain.push_back([this, &container](toolkit::ComponentPtr child) {
            return std::make_shared<widgets::IconStoreScope>(
                *m_icons,
                std::make_shared<manager::AppStateManager>(
                    container,
                    manager::AppStatePorts{
                        m_actions->store(), m_actions->theme(),
                        [this] { m_actions->proxies().scheduleUpdateGroups(); },
                        [this] { m_actions->running().scheduleSuspend(); },
                        [this, &container] {
                            // A resume races the endpoints again.
                            if (m_panelModule && container.read(providers::networkConsentProvider))
                                m_panelModule->onResumed();
                        },
                        [this] {
                            if (m_panelModule)
                                m_panelModule->onPaused();
                        },
                        [this](std::vector<std::string> addresses) {
                            QStringList icons;
                            for (const std::string& address : addresses)
                                icons.append(QString::fromStdString(address));
                            reactive::spawn(m_icons->precacheIcons(icons), "precacheIcons");
                        }},
                    std::move(child)));
        });
        chain.push_back([this, &container](toolkit::ComponentPtr child) {
            return std::make_shared<manager::ConnectivityManager>(
                container,
                manager::ConnectivityPorts{m_services.connectivity(), m_services.wifiSsid()},
                [this](const plugins::ConnectivityResults& results) {
                    m_connectivityReaction->handle(results);
                },
                std::move(child));
        });
        return chain;
    }

    // Downloaded icons live in the cache folder; without one they are kept in memory only.
    std::optional<QString> iconCacheDirectory()
    {
        try {
            return QDir(m_services.appPath().cacheDirPath()).filePath("icons");
        } catch (const std::exception& error) {
            m_services.logger().log(std::string("icon cache unavailable: ") + error.what(),
                                    models::LogLevel::Warning);
            return std::nullopt;
        }
    }

    QCoro::Task<void> afterFirstFrame()
    {
        m_presenter->showWaitingBanners();
        co_await m_bootstrapRunner->initOnce();
        if (m_refresh)
            m_refresh->schedule();
        m_linkManager.initAppLinksListen([this](const QString& url) {
            // Subscription addresses carry their tokens in the query or the user part.
            const std::string address = xboard::redactSecrets(
                QUrl(url).adjusted(QUrl::RemoveUserInfo).toString().toStdString());
            common::commonPrint().log("a profile link arrived for " + address);
            reactive::spawn(m_installConfig->ask(url.toStdString()), "installConfig");
        });
        m_links.listen([this](const QUrl& link) { m_linkManager.handleLink(link); });
    }

    // Members end in reverse order of declaration: each is declared after what it uses, so
    // that it ends first. As in AppServices, what needs no file of the data folder comes first.
    LaunchHost m_host;
    // Every file this run writes is newer: the start-up sweep leaves those alone.
    QDateTime m_startedAt = QDateTime::currentDateTime();
    app::AppServices m_services;
    providers::GlobalState& m_global = m_services.globalState();
    // The root navigator's key, which the dialogs are drawn over from the first banner on.
    toolkit::GlobalKey m_rootKey;
    std::shared_ptr<application::RootDialogPresenter> m_presenter =
        std::make_shared<application::RootDialogPresenter>(m_rootKey);
    std::shared_ptr<ui::SystemFileDialogs> m_fileDialogs =
        std::make_shared<ui::SystemFileDialogs>();
    SingleInstanceLock m_lock{[this] { return m_services.appPath().dataDirPath(); }};
    providers::TerminatingProcessExit m_processExit;
    application::UnservedWindow m_unservedWindow;
    application::SystemClipboard m_clipboard;
    application::LaunchLinks m_links;
    common::LinkManager m_linkManager;
    std::unique_ptr<plugins::DesktopWindow> m_desktopWindow;
    std::unique_ptr<plugins::WindowService> m_window;
    std::unique_ptr<plugins::WindowServicePort> m_windowPort;
    std::unique_ptr<ExitOnClose> m_failureWindowClose;
    std::unique_ptr<plugins::Tray> m_tray;
    std::unique_ptr<common::AutoLaunch> m_autoLaunch;

    // Over the data folder, once the lock is held. The stores outlive the container that
    // follows them.
    settings::BootDecision m_bootDecision;
    // Whether the locale of the settings (or the platform's) was made current yet.
    bool m_localeLoaded = false;
    l10n::Locale m_locale;
    std::unique_ptr<providers::DatabaseStoreFeeds> m_feeds;
    std::unique_ptr<xbpanel::ContainerProfileSyncHost> m_panelHost;
    std::unique_ptr<xbpanel::client::SecureKeyStore> m_panelSecureStore;
    std::unique_ptr<xbpanel::BoundedHttpClient> m_panelHttp;
    // What the backup page runs its tasks with; it is shown only once the actions exist.
    views::backup_and_restore::BackupPagePorts m_backupPage{
        .askRestoreOption = {},
        .pickFile = [this] { return m_actions->picker().pickerFile(); },
        .saveFile =
            [this](std::string name, std::string path) {
                return m_actions->picker().saveFile(std::move(name), std::move(path));
            },
        .backup =
            [this](providers::BackupDelivery deliver) {
                return m_actions->backup().backup(std::move(deliver));
            },
        .restore =
            [this](providers::RestoreOption option, providers::BackupFetch fetch) {
                return m_actions->backup().restore(option, std::move(fetch));
            },
        .runTask =
            [this](providers::BackupRestoreKind kind, QCoro::Task<bool> task) {
                return providers::runBackupRestoreTask(kind, std::move(task), m_global);
            },
        .now = [] { return QDateTime::currentDateTime(); }};
    // What the about page checks for updates with; shown only once the actions exist too.
    views::about::AboutPagePorts m_aboutPage{
        .global = m_global,
        .checkForUpdate = [this] { return m_actions->releases().checkForUpdate(); },
        .handleUpdateResult =
            [this](std::optional<records::Json> release) {
                return m_actions->common().offerUpdate(std::move(release),
                                                       providers::UserCheck::Yes);
            },
        .openLink = presentation::openInBrowser};
    // What the developer page's rows run; shown only once the actions exist too.
    views::developer::DeveloperPagePorts m_developerPage{
        .global = m_global,
        .updatesItself = [] { return network::resolveSelfUpdateSuffix().has_value(); },
        .crashCore = [this] { reactive::spawn(m_actions->core().crashCore(), "crash core"); },
        .updateDownloadTest = [this] { return m_actions->common().updateDownloadTest(); },
        .clearData = [this] { return m_actions->store().clearData(); },
        .pruneCache = [this] { return m_actions->store().shakeFiles(); }};
    std::unique_ptr<reactive::Container> m_container;

    // Over the container: they watch it or write into it, so they end before it.
    std::unique_ptr<plugins::AppTray> m_appTray;
    std::unique_ptr<manager::SystemProxyQueue> m_proxyQueue;
    std::unique_ptr<ApplicationActions> m_actions;
    // Downloads through the actions' request, so it ends before them.
    std::unique_ptr<widgets::IconStore> m_icons;
    std::unique_ptr<manager::ActionHotKeyCommands> m_hotKeyCommands;
    std::unique_ptr<application::ConnectivityReaction> m_connectivityReaction;
    std::unique_ptr<DesktopBootstrapSteps> m_bootSteps;
    std::unique_ptr<first_frame::Bootstrap> m_bootstrapRunner;
    std::unique_ptr<application::PeriodicRefresh> m_refresh;
    std::unique_ptr<application::InstallConfigQuestion> m_installConfig;
    reactive::Subscription m_smokeExit;
    std::unique_ptr<xbpanel::XboardModuleServices> m_panelServices;
    std::unique_ptr<xbpanel::XboardModule> m_panelModule;
};

} // namespace startup

namespace startup {

DesktopApplication::DesktopApplication(LaunchHost host)
    : m_parts(std::make_unique<Parts>(std::move(host)))
{}

DesktopApplication::~DesktopApplication() = default;

plugins::ChannelRegistry& DesktopApplication::channels()
{
    return m_parts->channels();
}

void DesktopApplication::start()
{
    reactive::spawn(runMain(*m_parts), "runMain");
}

void DesktopApplication::receiveArguments(const QStringList& arguments)
{
    m_parts->receiveArguments(arguments);
}

void DesktopApplication::requestExit()
{
    m_parts->requestExit();
}

} // namespace startup
