#include "app/gallery/profile_facts_scenes.h"

#include "app/application/start_frame.h"
#include "app/common/app_state.h"
#include "app/gallery/dashboard_scene_page.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/external_providers.h"
#include "app/providers/global_state.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "app/ui/wall_clock_scope.h"
#include "app/views/dashboard/cards/profile_detail.h"
#include "app/views/dashboard/cards/profiles.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"

#include "reactive/container.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

#include <QDateTime>
#include <QTemporaryDir>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using views::dashboard::DashboardDensity;

// The scene's "now": every age and expiry is counted from it.
const QDateTime kSceneNow = QDateTime::fromSecsSinceEpoch(1'766'000'000);
constexpr std::int64_t kGiB = 1LL << 30;

enum class Shown { Meter, Figures, Loading, NoProfile };

models::Profile sceneProfile(Shown shown)
{
    models::Profile profile = models::Profile::create(1, "Mine");
    profile.lastUpdateDate = models::DateTime::fromMillisecondsSinceEpoch(
        kSceneNow.addSecs(-3 * 3600).toMSecsSinceEpoch());
    if (shown == Shown::Meter) {
        profile = models::Profile::create(1, "Home subscription", "https://sub.example/s");
        profile.lastUpdateDate = models::DateTime::fromMillisecondsSinceEpoch(
            kSceneNow.addSecs(-20 * 60).toMSecsSinceEpoch());
        profile.subscriptionInfo =
            models::SubscriptionInfo{.upload = 12 * kGiB,
                                     .download = 50 * kGiB,
                                     .total = 100 * kGiB,
                                     .expire = kSceneNow.addDays(5).toSecsSinceEpoch()};
    }
    return profile;
}

std::vector<models::ExternalProvider> sceneProviders()
{
    const auto provider = [](std::string name, std::string type, std::int64_t count) {
        models::ExternalProvider shown;
        shown.name = std::move(name);
        shown.type = std::move(type);
        shown.count = count;
        shown.vehicleType = "HTTP";
        shown.updateAt = models::DateTime::fromMillisecondsSinceEpoch(
            kSceneNow.addSecs(-2 * 3600).toMSecsSinceEpoch());
        return shown;
    };
    models::ExternalProvider airport = provider("Airport", "Proxy", 64);
    airport.subscriptionInfo = models::SubscriptionInfo{
        .upload = 8 * kGiB, .download = 30 * kGiB, .total = 200 * kGiB, .expire = 0};
    return {airport, provider("Backup", "Proxy", 12), provider("ads", "Rule", 152'340)};
}

// A card or sheet over a state container of its own, holding one profile (or none), what setup
// published of the applied configuration, and the core's providers.
class ProfileFactsBoard final : public toolkit::StatefulComponent {
public:
    enum class Form { Card, Sheet };
    ProfileFactsBoard(Form form, Shown shown) : m_form(form), m_shown(shown) {}

    [[nodiscard]] Form form() const { return m_form; }
    [[nodiscard]] Shown shown() const { return m_shown; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Form m_form;
    Shown m_shown;
};

class ProfileFactsBoardState final : public toolkit::StateOf<ProfileFactsBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        ComponentPtr shown;
        if (component().form() == ProfileFactsBoard::Form::Card)
            shown = std::make_shared<views::dashboard::ProfilesCard>(*m_container);
        else
            shown = std::make_shared<views::dashboard::ProfileDetailSheet>(*m_container);
        return std::make_shared<WallClockScope>([] { return kSceneNow.toMSecsSinceEpoch(); },
                                                std::move(shown));
    }

protected:
    void initState() override
    {
        const Shown shown = component().shown();
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        overrides.push_back(providers::globalStateProvider.overrideWithValue(&m_global));
        overrides.push_back(providers::appPathProvider.overrideWithValue(&m_paths));
        overrides.push_back(application::startFrameSectionPages());
        std::optional<models::Profile> profile;
        if (shown != Shown::NoProfile)
            profile = sceneProfile(shown);
        overrides.push_back(providers::currentProfileProvider.overrideWithValue(profile));
        std::vector<models::Profile> all;
        if (profile)
            all = {*profile, models::Profile::create(2, "Work")};
        overrides.push_back(providers::profilesProvider.overrideWithValue(all));
        if (shown == Shown::Meter || shown == Shown::Figures)
            m_global.lastAppliedCounts =
                models::ConfigCounts{.groups = 14, .proxies = 186, .rules = 24'816};
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        if (shown != Shown::Loading)
            m_container->notifier(providers::providersProvider)->setState(sceneProviders());
        if (shown == Shown::Meter && component().form() == ProfileFactsBoard::Form::Sheet)
            (void)m_container->notifier(providers::updatingKeysProvider)
                ->acquire(sceneProviders()[1].updatingKey(), providers::UpdatingScope::Core);
    }

private:
    presentation::Dialogs m_dialogs{*sceneWords()};
    providers::GlobalState m_global{m_dialogs};
    // An empty data folder: a count that must read the applied file finds none.
    QTemporaryDir m_folder;
    settings::AppPath m_paths{settings::PlatformFolders{
        .applicationSupport = [path = m_folder.path()] { return std::optional(path); },
        .applicationCache = [path = m_folder.path()] { return std::optional(path); },
        .downloads = {}}};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ProfileFactsBoard::createState() const
{
    return std::make_unique<ProfileFactsBoardState>();
}

} // namespace

ComponentPtr profilesCardScene()
{
    const auto card = [](Shown shown, DashboardDensity density) -> ComponentPtr {
        const QSizeF size =
            density == DashboardDensity::Compact ? QSizeF(260, 140) : QSizeF(320, 180);
        ComponentPtr board =
            std::make_shared<ProfileFactsBoard>(ProfileFactsBoard::Form::Card, shown);
        return std::make_shared<views::dashboard::DashboardDensityScope>(
            density, 1.0,
            density == DashboardDensity::Mobile
                ? fixedWidth(size.width(), std::move(board))
                : toolkit::ConstrainedBox::sized(size.width(), size.height(), std::move(board)));
    };
    std::vector<ComponentPtr> columns;
    for (const DashboardDensity density :
         {DashboardDensity::Standard, DashboardDensity::Compact, DashboardDensity::Mobile}) {
        std::vector<ComponentPtr> cards;
        for (const Shown shown : {Shown::Meter, Shown::Figures, Shown::Loading, Shown::NoProfile})
            cards.push_back(toolkit::ConstrainedBox::sized(
                320, 180,
                std::make_shared<toolkit::Align>(card(shown, density),
                                                 toolkit::Alignment::topLeft)));
        columns.push_back(packedColumn(std::move(cards), 16));
    }
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = kProfilesCardSceneSize - QSizeF(32, 32),
        .home = std::make_shared<DashboardScenePage>(std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(16),
                                               packedRow(std::move(columns), 16)),
            toolkit::Alignment::topLeft))});
}

ComponentPtr profileDetailScene()
{
    const auto window = [](Shown shown) {
        return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
            .size = {420, 820},
            .home = std::make_shared<ProfileFactsBoard>(ProfileFactsBoard::Form::Sheet, shown)});
    };
    return sceneWindowRow({window(Shown::Meter), window(Shown::Loading)}, 16);
}

} // namespace ui::gallery
