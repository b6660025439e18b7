#include "app/gallery/panel_shell_scenes.h"

#include "app/gallery/panel_scene_look.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/xboard/config/panel_config_provider.h"
#include "app/xboard/providers/auth_state.h"
#include "app/xboard/providers/panel_data_providers.h"
#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/shell/chrome/xb_account_chip.h"
#include "app/xboard/shell/chrome/xb_nav_rail.h"
#include "app/xboard/shell/chrome/xb_ui_compatibility_host.h"
#include "app/xboard/shell/chrome/xb_wall_clock.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/xboard_app_shell.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"

#include "reactive/container.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateful_component.h"

#include <stdexcept>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// The moment the scenes read their dates against.
QDateTime sceneNow()
{
    return QDateTime(QDate(2026, 11, 12), QTime(10, 0));
}

xbpanel::XbDomainSubscription scenePlan()
{
    xbpanel::XbDomainSubscription plan;
    plan.email = "user@example.com";
    plan.planName = "高级套餐 🚀";
    plan.totalBytes = 200LL * 1024 * 1024 * 1024;
    plan.usedBytes = 86LL * 1024 * 1024 * 1024;
    plan.expiredAt = QDateTime(QDate(2026, 12, 5), QTime(12, 0));
    return plan;
}

enum class SceneAccount { Guest, SignedIn };
enum class SceneHome { Empty, Failing };

// The shell over a container of its own, on the view's clock, as a guest or signed in with the
// scene's plan. No core runs: the shell owns no adapters here.
class PanelShellHost final : public toolkit::StatefulComponent {
public:
    PanelShellHost(QSizeF size, SceneAccount account, SceneHome home)
        : m_size(size), m_account(account), m_home(home)
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] SceneAccount account() const { return m_account; }
    [[nodiscard]] SceneHome home() const { return m_home; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    SceneAccount m_account;
    SceneHome m_home;
};

class PanelShellHostState final : public toolkit::StateOf<PanelShellHost> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        xbpanel::XbTabBuilder tabs = &xbpanel::xbShellTab;
        if (component().home() == SceneHome::Failing)
            tabs = [](int index, const xbpanel::XbTabInputs& inputs) -> ComponentPtr {
                if (index == 0)
                    return std::make_shared<FailingTab>();
                return xbpanel::xbShellTab(index, inputs);
            };
        return std::make_shared<xbpanel::XbUiCompatibilityHost>(
            std::make_shared<xbpanel::XboardAppShell>(
                xbpanel::XboardAppShellParts{*m_container, nullptr, nullptr, std::move(tabs)}));
    }

protected:
    void initState() override
    {
        xbpanel::XboardConfig config;
        config.enabled = true;
        config.brandName = "Ombrel加速";
        config.brandColor = kSceneBrand;
        std::vector<reactive::Override> overrides{
            xbpanel::panelConfigProvider.overrideWithValue(config),
            xbpanel::xbWallClockProvider.overrideWithValue(xbpanel::XbWallClock{&sceneNow}),
            // No exit lookup leaves the gallery: the Home tab's check has failed.
            xbpanel::homeIpStatusProvider.overrideWithValue(xbpanel::XbIpStatus{.failed = true}),
            providers::selectedMapProvider.overrideWithValue(
                records::OrderedMap<std::string, std::string>{})};
        if (component().account() == SceneAccount::SignedIn)
            overrides.push_back(xbpanel::userProfileProvider.overrideWithValue(scenePlan()));
        m_container =
            std::make_unique<reactive::Container>(std::move(overrides), scheduler().timers());
        m_container->notifier(providers::viewSizeProvider)
            ->setState(common::ViewSize{component().size().width(), component().size().height()});
        // A panel that has answered, so that the Home tab's orb rests instead of preparing.
        m_container->notifier(xbpanel::bootstrapReadyProvider)->markTrue();
        if (component().account() == SceneAccount::SignedIn)
            m_container->notifier(xbpanel::authStateProvider)
                ->applyState(xbpanel::AuthState::Authenticated);
    }

private:
    class FailingTab final : public toolkit::StatelessComponent {
    public:
        ComponentPtr build(toolkit::BuildContext&) const override
        {
            // A tab that builds from data it cannot read, as a tab of a later release might.
            throw records::CodedFailure(records::codes::kFileUnreadable,
                                        "the scene's home tab could not read its data");
        }
    };

    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> PanelShellHost::createState() const
{
    return std::make_unique<PanelShellHostState>();
}

ComponentPtr shellWindow(QSizeF size, SceneAccount account, SceneHome home = SceneHome::Empty)
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = size, .home = std::make_shared<PanelShellHost>(size, account, home)});
}

ComponentPtr chipStates()
{
    const auto failed = reactive::AsyncValue<xbpanel::XbDomainSubscription>::withError(
        std::make_exception_ptr(std::runtime_error("panel down")));
    const auto loading = reactive::AsyncValue<xbpanel::XbDomainSubscription>::loading();
    xbpanel::XbDomainSubscription expired = scenePlan();
    expired.planName.reset();
    expired.usedBytes = expired.totalBytes * 2;
    expired.expiredAt = sceneNow();
    const auto lapsed = reactive::AsyncValue<xbpanel::XbDomainSubscription>::withData(expired);
    std::vector<ComponentPtr> chips;
    for (const xbpanel::XbAccountChipLook& look :
         {xbpanel::xbAccountChipLook(xbpanel::AuthState::Unauthenticated, nullptr),
          xbpanel::xbAccountChipLook(xbpanel::AuthState::Authenticated, &loading),
          xbpanel::xbAccountChipLook(xbpanel::AuthState::Authenticated, &failed),
          xbpanel::xbAccountChipLook(xbpanel::AuthState::Authenticated, &lapsed)})
        chips.push_back(std::make_shared<xbpanel::XbAccountChipBody>(look, sceneNow()));
    return toolkit::ConstrainedBox::sized(
        xbpanel::XbNavRail::kWidth, std::nullopt,
        std::make_shared<xbpanel::XbBrandTheme>(xbpanel::xbBrandColorFromArgb(kSceneBrand),
                                                packedColumn(std::move(chips), 12)));
}

} // namespace

ComponentPtr panelShellScene()
{
    return sceneWindowRow({shellWindow(kPanelShellDesktop, SceneAccount::Guest),
                           shellWindow(kPanelShellMobile, SceneAccount::Guest)},
                          kSceneGap);
}

ComponentPtr panelShellAccountScene()
{
    return sceneWindowRow({shellWindow(kPanelShellDesktop, SceneAccount::SignedIn), chipStates()},
                          kSceneGap);
}

ComponentPtr panelErrorScene()
{
    return shellWindow(kPanelShellDesktop, SceneAccount::Guest, SceneHome::Failing);
}

} // namespace ui::gallery
