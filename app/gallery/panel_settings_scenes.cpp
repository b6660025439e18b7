#include "app/gallery/panel_settings_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/xboard/pages/settings/xb_crash_report_row.h"
#include "app/xboard/pages/settings/xb_settings_page.h"
#include "app/xboard/providers/sentry_reporting_preference.h"
#include "app/xboard/shell/chrome/xb_content_header.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "reactive/container.h"
#include "reactive/timer_service.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stateless_component.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;
using xbpanel::SentryReportingPreference;

const toolkit::Color kPanelSettingsBrand = xbpanel::xbBrandColorFromArgb(0xFF2563EB);

// One window's state: the crash-report preference it shows, fixed.
struct PanelSettingsWorld {
    reactive::VirtualTimerService timers;
    std::unique_ptr<reactive::Container> container;

    explicit PanelSettingsWorld(SentryReportingPreference preference)
    {
        container = std::make_unique<reactive::Container>(
            std::vector<reactive::Override>{
                xbpanel::sentryReportingPreferenceProvider.overrideWithValue(preference)},
            timers);
    }
};

// Keeps the windows' states alive as long as the scene is shown.
class PanelSettingsRoot final : public toolkit::StatelessComponent {
public:
    PanelSettingsRoot(std::vector<std::shared_ptr<PanelSettingsWorld>> worlds, ComponentPtr child)
        : m_worlds(std::move(worlds)), m_child(std::move(child))
    {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext&) const override { return m_child; }

private:
    std::vector<std::shared_ptr<PanelSettingsWorld>> m_worlds;
    ComponentPtr m_child;
};

ComponentPtr settingsWindow(QSizeF size, PanelSettingsWorld& world, xbpanel::XbSettingsForm form)
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = size,
        .home = std::make_shared<xbpanel::XbBrandTheme>(
            kPanelSettingsBrand,
            std::make_shared<xbpanel::XbSettingsPage>(
                *world.container, form,
                std::make_shared<xbpanel::XbContentHeader>(
                    xbpanel::XbContentHeaderOptions{.title = QStringLiteral("设置")})))});
}

// The row in every state, the first match of its subtitle rule each.
class CrashRowStates final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        using xbpanel::XbPreferenceRead;
        const SentryReportingPreference configured{.enabled = true, .configured = true};
        SentryReportingPreference absent = configured;
        absent.configured = false;
        SentryReportingPreference restart = configured;
        restart.enabled = false;
        restart.restartRequired = true;
        SentryReportingPreference syncFailed = configured;
        syncFailed.runtimeFailed = true;
        SentryReportingPreference saving = configured;
        saving.saving = true;
        const std::pair<std::optional<SentryReportingPreference>, XbPreferenceRead> states[] = {
            {std::nullopt, XbPreferenceRead::Failed}, {std::nullopt, XbPreferenceRead::Done},
            {absent, XbPreferenceRead::Done},         {restart, XbPreferenceRead::Done},
            {syncFailed, XbPreferenceRead::Done},     {saving, XbPreferenceRead::Done},
            {configured, XbPreferenceRead::Done}};
        std::vector<ComponentPtr> rows;
        for (const auto& [preference, read] : states)
            rows.push_back(std::make_shared<xbpanel::XbCrashReportRowView>(
                xbpanel::xbCrashReportLookOf(preference, read),
                xbpanel::XbCrashReportActions{.toggle = [](bool) {}, .tap = [] {}}, false));
        return toolkit::DecoratedBox::colored(
            xbpanel::XbTokens::of(context).background,
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(16),
                std::make_shared<toolkit::Align>(
                    std::make_shared<xbpanel::XbListCard>(std::move(rows)),
                    toolkit::Alignment::topCenter)));
    }
};

} // namespace

ComponentPtr panelSettingsScene()
{
    SentryReportingPreference restart{.enabled = false, .configured = true};
    restart.restartRequired = true;
    std::vector<std::shared_ptr<PanelSettingsWorld>> worlds{
        std::make_shared<PanelSettingsWorld>(
            SentryReportingPreference{.enabled = true, .configured = true}),
        std::make_shared<PanelSettingsWorld>(restart)};
    const QSizeF states(kPanelSettingsStatesWidth, kPanelSettingsEmbeddedWindow.height());
    ComponentPtr windows = sceneWindowRow(
        {settingsWindow(kPanelSettingsEmbeddedWindow, *worlds[0],
                        xbpanel::XbSettingsForm::Embedded),
         settingsWindow(kPanelSettingsPushedWindow, *worlds[1], xbpanel::XbSettingsForm::Pushed),
         sizedSceneWindow(states, true,
                          std::make_shared<xbpanel::XbBrandTheme>(
                              kPanelSettingsBrand, std::make_shared<CrashRowStates>()))},
        kPanelSettingsGap);
    return std::make_shared<PanelSettingsRoot>(std::move(worlds), std::move(windows));
}

} // namespace ui::gallery
