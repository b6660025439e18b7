#include "app/gallery/override_page_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/fixed_profiles.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"
#include "app/views/config/dns_view.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"

namespace ui::gallery {
namespace {

using models::DnsOverrideKey;

constexpr std::int64_t kCustomProfile = 5;
constexpr std::uint32_t kSceneSeed = 7;

models::Profile customProfile()
{
    models::Profile profile = models::Profile::create(kCustomProfile, "Hand-made");
    profile.type = models::ProfileType::Custom;
    models::ProfileOverrides& overrides = profile.overrides;
    overrides.dnsOverrideKeys = {DnsOverrideKey::Enable,       DnsOverrideKey::Listen,
                                 DnsOverrideKey::EnhancedMode, DnsOverrideKey::FakeIpRange,
                                 DnsOverrideKey::Nameserver,   DnsOverrideKey::NameserverPolicy,
                                 DnsOverrideKey::RespectRules};
    overrides.dns.enable = true;
    overrides.dns.listen = "0.0.0.0:1053";
    overrides.dns.enhancedMode = models::DnsMode::FakeIp;
    overrides.dns.nameserverPolicy = {{"+.lan", "192.168.1.1"}, {"geosite:cn", "223.5.5.5"}};
    return profile;
}

// The overlay with a stale use-hosts entry the page does not offer, and one custom profile.
// Seeded once; the scene writes nothing.
reactive::Container& overridePageState()
{
    static FixedProfiles profiles({customProfile()});
    static reactive::Container container([] {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        return overrides;
    }());
    static const bool seeded = [] {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.dnsOverrideKeys = {DnsOverrideKey::UseHosts};
                return config;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

void visitOverrideSceneRenders(toolkit::RenderObject& at,
                               const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren(
        [&visit](toolkit::RenderObject& child) { visitOverrideSceneRenders(child, visit); });
}

} // namespace

toolkit::ComponentPtr overridePageScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(1280, 720),
                               .home = std::make_shared<views::DnsView>(
                                   state, form::QuickEditorPage(), std::nullopt, kSceneSeed)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(600, 720),
                               .home = std::make_shared<views::DnsView>(
                                   state, form::QuickEditorPage(), kCustomProfile)})},
                          kOverridePageSceneGap);
}

toolkit::ComponentPtr overrideAddSheetScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(1280, 720),
                               .home = std::make_shared<views::DnsView>(
                                   state, form::QuickEditorPage(), std::nullopt, kSceneSeed)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(600, 720),
                               .home = std::make_shared<views::DnsView>(
                                   state, form::QuickEditorPage(), std::nullopt, kSceneSeed)})},
                          kOverridePageSceneGap);
}

void openTheAddSheets(toolkit::HeadlessView& view)
{
    // The empty states' buttons are in place once their entrance has played.
    view.advance(std::chrono::milliseconds(1000));
    std::vector<QPointF> buttons;
    visitOverrideSceneRenders(view.root().renderView(), [&buttons](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (paragraph && paragraph->text().toPlainText() == "Add override entry")
            buttons.push_back(paragraph->transformTo(nullptr)
                                  .mapRect(QRectF(QPointF(), paragraph->size()))
                                  .center());
    });
    for (const QPointF& button : buttons)
        view.tap(button);
    // No row under a resting pointer lights up as the sheets rise.
    view.mouseLeave();
    reactive::MicrotaskQueue::main().drain();
}

} // namespace ui::gallery
