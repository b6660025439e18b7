/*
 * Builds pairs of app windows, 1280 × 720 beside 600 × 720, that show the DNS, NTP, sniffer and
 * TUN override pages over made-up data. The scene functions share one container, created on the
 * first call and kept until the program exits, which holds a hand-made profile and a seeded
 * overlay. A scene function just assembles components; the two functions taking a HeadlessView act
 * later, on a view that already shows the matching scene, by finding texts in its render tree and
 * tapping them. Those functions also advance the view's time, so the header's "shown" moments have
 * to allow for it.
 */
#include "app/gallery/override_page_scenes.h"

#include "app/common/app_state.h"
#include "app/features/config_pages/dns_view.h"
#include "app/features/config_pages/ntp_view.h"
#include "app/features/config_pages/override_view.h"
#include "app/features/config_pages/sniffer_view.h"
#include "app/features/config_pages/tun_view.h"
#include "app/features/form/dns_override_spec.h"
#include "app/features/form/ntp_override_spec.h"
#include "app/gallery/fixed_profiles.h"
#include "app/gallery/scene_window.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"

namespace ui::gallery {
namespace {

using models::CustomIssue;
using models::DnsOverrideKey;
using models::NtpOverrideKey;
using models::SnifferOverrideKey;

// The id ties the stored profile to the pages: customProfile creates the profile under it and the
// profile pages ask for it, so both sides have to use this constant.
constexpr std::int64_t kCustomProfile = 5;
// Passed to the DNS pages opened without a profile, so that they draw the same from one run to the
// next.
constexpr std::uint32_t kSceneSeed = 7;

// Each section of the profile is filled in two parts: a list of the keys it overrides, and the
// values. A key may be listed without a value being set here; its entry then holds the model's own
// default.
models::Profile customProfile()
{
    models::Profile profile = models::Profile::create(kCustomProfile, "Hand-made");
    profile.type = models::ProfileType::Custom;
    models::ProfileOverrides& overrides = profile.overrides;
    // Seven keys are listed but four values follow: FakeIpRange, Nameserver and RespectRules keep
    // the defaults of the DNS model.
    overrides.dnsOverrideKeys = {DnsOverrideKey::Enable,       DnsOverrideKey::Listen,
                                 DnsOverrideKey::EnhancedMode, DnsOverrideKey::FakeIpRange,
                                 DnsOverrideKey::Nameserver,   DnsOverrideKey::NameserverPolicy,
                                 DnsOverrideKey::RespectRules};
    overrides.dns.enable = true;
    overrides.dns.listen = "0.0.0.0:1053";
    overrides.dns.enhancedMode = models::DnsMode::FakeIp;
    overrides.dns.nameserverPolicy = {{"+.lan", "192.168.1.1"}, {"geosite:cn", "223.5.5.5"}};

    overrides.ntpOverrideKeys = {NtpOverrideKey::Enable, NtpOverrideKey::Server,
                                 NtpOverrideKey::Interval, NtpOverrideKey::DialerProxy,
                                 NtpOverrideKey::WriteToSystem};
    overrides.ntp.enable = true;
    overrides.ntp.server = "time.example.org";
    overrides.ntp.interval = 60;
    // The missing-dialer issue in sceneIssuesProvider repeats this name. That issue is fixed, not
    // computed, so a rename here has to be made there too.
    overrides.ntp.dialerProxy = "Time relay";

    overrides.snifferOverrideKeys = {
        SnifferOverrideKey::Enable,         SnifferOverrideKey::ForceDomain,
        SnifferOverrideKey::SkipDstAddress, SnifferOverrideKey::SniffHttp,
        SnifferOverrideKey::SniffTls,       SnifferOverrideKey::SniffQuic};
    overrides.sniffer.enable = true;
    overrides.sniffer.forceDomain = {"+.example.com"};
    overrides.sniffer.skipDstAddress = {"geoip:private", "10.0.0.0/8"};
    // HTTP has a single port, a port range and an explicit true, while TLS below leaves its second
    // value unset, so the two entries cover both a made choice and none.
    overrides.sniffer.sniff.set("HTTP", models::SnifferConfig{{"80", "8080-8880"}, true});
    overrides.sniffer.sniff.set("TLS", models::SnifferConfig{{"443", "8443"}, std::nullopt});

    using models::TunOverrideKey;
    overrides.tunOverrideKeys = {TunOverrideKey::Mtu,         TunOverrideKey::CongestionController,
                                 TunOverrideKey::StrictRoute, TunOverrideKey::RouteExcludeAddress,
                                 TunOverrideKey::DnsHijack,   TunOverrideKey::Gso};
    overrides.tun.mtu = 1500;
    overrides.tun.congestionController = "bbr";
    overrides.tun.strictRoute = true;
    overrides.tun.routeExcludeAddress = {"192.168.0.0/16", "fd00::/8"};
    return profile;
}

// The problems the profile's issue check would find, fixed: the scenes have no database for the
// check to read the profile's groups from.
const reactive::Provider<models::CustomProfileIssues> sceneIssuesProvider{[](reactive::Ref&) {
    // Just the DNS and NTP lists are filled. Each of those two pages selects its own list, so
    // neither shows the other's problem.
    models::CustomProfileIssues issues;
    issues.dns = {CustomIssue::missingProxies({"DNS relay"})};
    issues.ntp = {CustomIssue::missingDialer("Time relay")};
    return issues;
}};

// The overlay with a stale use-hosts entry the page does not offer, and one custom profile.
// Seeded once; the scene writes nothing.
reactive::Container& overridePageState()
{
    // Declared before the container, which is given its address: statics are destroyed in reverse
    // order, so the profiles outlive the container that points at them.
    static FixedProfiles profiles({customProfile()});
    static reactive::Container container([] {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::profilesFeedProvider.overrideWithValue(&profiles));
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        return overrides;
    }());
    // The initialiser of a static runs once, so later scenes find the overlay already seeded and
    // do not write it again. It has to come after the container, whose notifier it uses; the
    // returned value serves just to initialise the variable.
    static const bool seeded = [] {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                // Replaces the whole key list rather than adding to it, leaving UseHosts as the
                // overlay's one DNS key; the rest of the config goes back unchanged.
                config.dnsOverrideKeys = {DnsOverrideKey::UseHosts};
                return config;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

// Walks the tree depth first, a parent before its children. The visitor should not change the
// tree, since the walk is still going through it.
void visitOverrideSceneRenders(toolkit::RenderObject& at,
                               const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren(
        [&visit](toolkit::RenderObject& child) { visitOverrideSceneRenders(child, visit); });
}

// Takes the standard parts of the profile's DNS page and swaps in the fixed issues before the
// parts are moved into the view. DnsView is bypassed because the parts have to be at hand for that
// swap.
toolkit::ComponentPtr profileDnsPage(reactive::Container& state)
{
    features::config_pages::OverridePageParts<DnsOverrideKey> parts =
        features::config_pages::dnsPageParts(kCustomProfile, features::form::QuickEditorPage());
    parts.issues = sceneIssuesProvider.select(
        [](const models::CustomProfileIssues& issues) { return issues.dns; });
    return std::make_shared<features::config_pages::OverrideView<features::form::DnsOverrideSpec,
                                                                 providers::DnsSection>>(
        state, std::move(parts));
}

toolkit::ComponentPtr profileNtpPage(reactive::Container& state)
{
    features::config_pages::OverridePageParts<NtpOverrideKey> parts =
        features::config_pages::ntpPageParts(kCustomProfile, features::form::QuickEditorPage());
    parts.issues = sceneIssuesProvider.select(
        [](const models::CustomProfileIssues& issues) { return issues.ntp; });
    return std::make_shared<features::config_pages::OverrideView<features::form::NtpOverrideSpec,
                                                                 providers::NtpSection>>(
        state, std::move(parts));
}

// Works in two passes: it first collects the centres of the paragraphs whose whole plain text
// equals the given one, in the root's coordinates, then taps them. With one match in each of two
// windows, two points are collected and tapped in turn. Without a match nothing happens and
// nothing is reported.
void tapEveryText(toolkit::HeadlessView& view, const QString& text)
{
    std::vector<QPointF> points;
    visitOverrideSceneRenders(view.root().renderView(), [&](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (paragraph && paragraph->text().toPlainText() == text)
            points.push_back(paragraph->transformTo(nullptr)
                                 .mapRect(QRectF(QPointF(), paragraph->size()))
                                 .center());
    });
    // A tap may rebuild the tree, so no render object is kept for this loop. The points date from
    // before the first tap, which therefore must not move the later targets.
    for (const QPointF& point : points)
        view.tap(point);
}

} // namespace

// The std::nullopt given to DnsView stands where a profile id would, which makes the wide page the
// overlay's own; the narrow page goes through profileDnsPage to get its fixed issue.
toolkit::ComponentPtr overridePageScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = QSizeF(1280, 720),
             .home = std::make_shared<features::config_pages::DnsView>(
                 state, features::form::QuickEditorPage(), std::nullopt, kSceneSeed)}),
         std::make_shared<SceneAppWindow>(
             SceneAppWindowOptions{.size = QSizeF(600, 720), .home = profileDnsPage(state)})},
        kOverridePageSceneGap);
}

toolkit::ComponentPtr overrideProfilePagesScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(1280, 720), .home = profileNtpPage(state)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(600, 720),
                               .home = std::make_shared<features::config_pages::SnifferView>(
                                   state, features::form::QuickEditorPage(), kCustomProfile)})},
                          kOverridePageSceneGap);
}

// Shows just the two sniffer pages at first; openTheSniffedProtocols has to run on the view before
// the protocol pages appear.
toolkit::ComponentPtr sniffProtocolScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(1280, 720),
                               .home = std::make_shared<features::config_pages::SnifferView>(
                                   state, features::form::QuickEditorPage(), kCustomProfile)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(600, 720),
                               .home = std::make_shared<features::config_pages::SnifferView>(
                                   state, features::form::QuickEditorPage(), kCustomProfile)})},
                          kOverridePageSceneGap);
}

toolkit::ComponentPtr overrideTunPageScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow({std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(1280, 720),
                               .home = std::make_shared<features::config_pages::TunView>(
                                   state, features::form::QuickEditorPage(), kCustomProfile)}),
                           std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
                               .size = QSizeF(600, 720),
                               .home = std::make_shared<features::config_pages::TunView>(
                                   state, features::form::QuickEditorPage(), kCustomProfile)})},
                          kOverridePageSceneGap);
}

// Spends 1000 ms before tapping, so of the 2000 ms in kSniffProtocolShown another 1000 remain for
// the protocol pages to come in.
void openTheSniffedProtocols(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(1000));
    tapEveryText(view, "TLS");
    view.mouseLeave();
    // Runs the reactive work queued by the taps now, so that the caller does not go on with it
    // still pending.
    reactive::MicrotaskQueue::main().drain();
}

toolkit::ComponentPtr overrideAddSheetScene()
{
    reactive::Container& state = overridePageState();
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = QSizeF(1280, 720),
             .home = std::make_shared<features::config_pages::DnsView>(
                 state, features::form::QuickEditorPage(), std::nullopt, kSceneSeed)}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = QSizeF(600, 720),
             .home = std::make_shared<features::config_pages::DnsView>(
                 state, features::form::QuickEditorPage(), std::nullopt, kSceneSeed)})},
        kOverridePageSceneGap);
}

// Needs the view of overrideAddSheetScene, whose two pages both have the button. The label is
// matched exactly, so a changed wording or another language would leave the sheets closed.
void openTheAddSheets(toolkit::HeadlessView& view)
{
    // The empty states' buttons are in place once their entrance has played.
    view.advance(std::chrono::milliseconds(1000));
    tapEveryText(view, "Add override entry");
    // No row under a resting pointer lights up as the sheets rise.
    view.mouseLeave();
    reactive::MicrotaskQueue::main().drain();
}

} // namespace ui::gallery
