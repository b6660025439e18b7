/*
 * Puts the program's own start frame into the gallery over canned state. A stateless wrapper reads
 * the brightness around it and passes it to a stateful host, whose state makes the overrides, the
 * container, the window channel and the theme action once, in initState, and seeds the container
 * with fixed results. Building afterwards just wraps the finished setup in a box and media facts
 * of the asked size. The container, window and theme action are lent to the setup, so the state
 * object that owns them has to outlive what is built from it.
 */
#include "app/gallery/start_frame_scenes.h"

#include "app/application/start_frame.h"
#include "app/common/app_state.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/models/settings/config.h"
#include "app/plugins/channel/channel_registry.h"
#include "app/plugins/window/desktop_window.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/theme_action.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/outbound_ip_probe.h"
#include "app/providers/process_memory_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/service_status.h"
#include "app/providers/store_feed.h"

#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// A data folder that holds no profile yet.
class NoProfilesYet final : public providers::StoreFeed<providers::Profiles> {
public:
    // A present but empty value, not nullopt. As it never changes and error() is null, subscribe()
    // can drop its callback: there is nothing to announce later.
    std::optional<providers::Profiles> current() const override { return providers::Profiles{}; }
    std::exception_ptr error() const override { return nullptr; }
    void subscribe(QObject*, std::function<void()>) override {}
};

// A window that is neither maximised, full screen nor pinned, and does whatever it is asked.
QCoro::Task<QVariant> plainWindow(QString method, QVariant)
{
    // The three state queries need a real bool as answer; other methods get an empty QVariant, so
    // a request such as a resize completes without touching a real window.
    if (method == QStringLiteral("isMaximized") || method == QStringLiteral("isFullScreen") ||
        method == QStringLiteral("isAlwaysOnTop"))
        co_return false;
    co_return QVariant();
}

// One start frame with everything it runs over: the state container on the view's clock, the
// window channel and the theme action, made once for the brightness it was shown in.
class StartFrameHost final : public toolkit::StatefulComponent {
public:
    // The key is 1 for dark and 0 for light. A changed key makes the toolkit replace the state
    // instead of updating it, so a brightness change runs initState again; without it the
    // container would keep the theme mode it was first made with. A new size is picked up by
    // build, but the look is read in initState, so a new look under the same key does not reach a
    // living state.
    StartFrameHost(QSizeF size, bool dark, StartFrameLook look)
        : StatefulComponent(toolkit::Key::value(dark ? 1 : 0)), m_size(size), m_dark(dark),
          m_look(std::move(look))
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool dark() const { return m_dark; }
    [[nodiscard]] const StartFrameLook& look() const { return m_look; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    bool m_dark;
    StartFrameLook m_look;
};

class StartFrameHostState final : public toolkit::StateOf<StartFrameHost> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // The same size goes to the box and to the media facts, so layout and code that asks for
        // the window size agree on, say, 600 by 720 rather than on the whole gallery canvas.
        toolkit::MediaFacts facts;
        facts.size = component().size();
        return toolkit::ConstrainedBox::sized(
            facts.size.width(), facts.size.height(),
            std::make_shared<toolkit::MediaScope>(
                facts, std::make_shared<application::Application>(m_setup)));
    }

protected:
    void initState() override
    {
        models::Config config;
        // Dark or Light is set outright, so the frame matches the theme it stands in whatever the
        // machine prefers.
        config.themeProps.themeMode =
            component().dark() ? models::ThemeMode::Dark : models::ThemeMode::Light;
        config.appSettingProps.locale = component().look().locale;
        config.appSettingProps.floatingNavigationBar = component().look().floatingNavigationBar;
        std::vector<reactive::Override> overrides =
            providers::buildStartupOverrides(common::AppState{}, config, false);
        // These overrides hold raw pointers to members of this state, so those members must live
        // longer than the container that receives them.
        overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&m_profiles));
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::globalStateProvider.overrideWithValue(&m_global));
        // The same figure every run, whatever the gallery's own process holds.
        overrides.push_back(providers::processMemoryReaderProvider.overrideWithValue(
            [] { return std::int64_t(180) << 20; }));
        overrides.push_back(application::startFrameProfilePages());
        overrides.push_back(application::startFrameSectionPages());
        // The container does not exist yet, so the lambda captures this and looks m_container up
        // when called. Calling it before the next statement has finished would dereference a null
        // pointer.
        overrides.push_back(application::startFrameSections(
            [this]() -> reactive::Container& { return *m_container; }));
        // The list is moved in here, so further overrides must be pushed above this line.
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        // No core runs here: the frame shows the program as it rests once its core connected
        // and the machine's addresses are known.
        m_container->notifier(providers::coreStatusProvider)
            ->setState(models::CoreStatus::Connected);
        m_container->notifier(providers::localIpProvider)->setState("192.168.1.20");
        providers::RoutedProbeState<std::string, models::IpInfo> probed;
        // A reference into the map, so the writes below fill probed itself; it must be complete
        // before setState hands it over.
        models::ProbeEntry<models::IpInfo>& exit = probed.entries[""];
        exit.phase = models::ProbePhase::Fresh;
        exit.value = models::IpInfo{"203.0.113.7", "jp"};
        m_container->notifier(providers::outboundIpProbeProvider)->setState(probed);
        providers::RoutedProbeState<models::ServiceTarget, models::ServiceCheck> services;
        // Four targets with fixed delays, so the figures are the same on each run; Github, for
        // example, shows 142. The map is filled first and published with one setState, so a
        // listener does not see a half-filled set.
        for (const auto& [target, delay] : {std::pair{models::ServiceTarget::Google, 86},
                                            {models::ServiceTarget::Github, 142},
                                            {models::ServiceTarget::Youtube, 97},
                                            {models::ServiceTarget::Chatgpt, 215}}) {
            models::ProbeEntry<models::ServiceCheck>& entry = services.entries[target];
            entry.phase = models::ProbePhase::Fresh;
            models::ServiceCheck check;
            check.status = models::ServiceProbeStatus::Available;
            check.delay = delay;
            entry.value = check;
        }
        m_container->notifier(providers::serviceStatusProvider)->setState(services);
        // Brightness is asked through a callback that reads the component at call time, not a
        // value copied here.
        m_theme = std::make_unique<providers::ThemeAction>(*m_container, [this] {
            return component().dark() ? models::Brightness::Dark : models::Brightness::Light;
        });
        // The handler is registered under the same channel name that the window object uses below,
        // and before that object exists, so its calls find plainWindow from the start.
        m_channels.setHandler(QStringLiteral("window"), plainWindow);
        m_window = std::make_unique<plugins::DesktopWindow>(
            plugins::MethodChannel(QStringLiteral("window"), m_channels));
        // Comes last among the parts because it takes the container, the theme action and the
        // window made above.
        m_setup = application::startFrameSetup({*m_container, *m_theme, m_window.get(), [] {}},
                                               m_messages, toolkit::GlobalKey());
        // Fixed, so the machine's own languages have no say in the words shown.
        m_setup->systemLocales = {QStringLiteral("en-US")};
        // Replaced by a no-op, so leaving the program from inside the frame does not end the
        // gallery.
        m_setup->exitProcess = [](int) {};
        // Called after all seeding and before the first build, so a scene's changes win over the
        // values above. An empty std::function would throw when called, hence the test.
        if (component().look().onContainer)
            component().look().onContainer(*m_container);
    }

private:
    // Declaration order matters from here down. Members are made top to bottom, and m_words needs
    // m_messages, m_dialogs needs m_words and m_global needs m_dialogs. They are destroyed bottom
    // to top, so the setup goes first, then the window, the theme action and the container, and
    // last the objects the container's overrides point to.
    std::shared_ptr<l10n::MessageRegistry> m_messages = std::make_shared<l10n::MessageRegistry>();
    std::shared_ptr<const l10n::AppLocalizations> m_words =
        l10n::AppLocalizations::load(m_messages, l10n::Locale{"en", std::nullopt, std::nullopt});
    presentation::Dialogs m_dialogs{*m_words};
    providers::GlobalState m_global{m_dialogs};
    NoProfilesYet m_profiles;
    plugins::ChannelRegistry m_channels;
    std::unique_ptr<reactive::Container> m_container;
    std::unique_ptr<providers::ThemeAction> m_theme;
    std::unique_ptr<plugins::DesktopWindow> m_window;
    std::shared_ptr<application::ApplicationSetup> m_setup;
};

std::unique_ptr<toolkit::State> StartFrameHost::createState() const
{
    return std::make_unique<StartFrameHostState>();
}

// Follows the brightness of the theme around it with a frame of its own for each.
class StartFrameWindow final : public toolkit::StatelessComponent {
public:
    StartFrameWindow(QSizeF size, StartFrameLook look) : m_size(size), m_look(std::move(look)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const bool dark = lumiq::Theme::of(context).colorScheme().isDark();
        return std::make_shared<StartFrameHost>(m_size, dark, m_look);
    }

private:
    QSizeF m_size;
    StartFrameLook m_look;
};

} // namespace

// Brightness is unknown here, as no build context exists yet; the returned component finds it out
// when it is built.
ComponentPtr startFrame(QSizeF windowSize, StartFrameLook look)
{
    return std::make_shared<StartFrameWindow>(windowSize, std::move(look));
}

// Each call to startFrame leads to a host with its own container, so the two windows share no
// state. The row is 1280 + 16 + 600 = 1896 wide, and kStartFrameSceneSize adds 32 for the margins.
ComponentPtr startFrameScene()
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kStartFrameGap;
    return toolkit::Flex::row({startFrame(kStartFrameWide), startFrame(kStartFrameNarrow)}, row);
}

} // namespace ui::gallery
