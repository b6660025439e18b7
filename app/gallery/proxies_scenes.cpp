/*
 * Builds the gallery's proxy scenes: single cards, the proxies page as a list, as tabs and with
 * nothing to show, and the dashboard's group cards. Each board is a stateful component whose state
 * creates a container in initState, fills it with fixed groups, choices and latencies, and then
 * builds the real views over it. Boards therefore share no state and can stand side by side. The
 * scene functions only choose the options and the frame around a board, while scrollTheProxiesList
 * works on a view that already shows the list.
 */
#include "app/gallery/proxies_scenes.h"

#include "app/application/start_frame.h"
#include "app/common/app_state.h"
#include "app/gallery/dashboard_scene_page.h"
#include "app/gallery/scene_layout.h"
#include "app/gallery/scene_window.h"
#include "app/models/core/group.h"
#include "app/models/settings/config.h"
#include "app/presentation/dialogs.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/dashboard/cards/proxy_groups.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/views/proxies/proxies_view.h"
#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/kit/measure.h"
#include "reactive/container.h"
#include "reactive/subscription.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

using models::ProxyCardType;
using toolkit::ComponentPtr;

// Latencies and running tests are filed under a proxy's name together with this address. Groups,
// cards and results all use the one constant, since a result filed under another address would not
// be the card's.
constexpr const char* kTestUrl = "https://probe.test/generate_204";
// Shared by the cards and the columns around them, so that a card fills its column.
constexpr double kCardWidth = 200;

models::Proxy proxyOf(std::string name, std::string type)
{
    models::Proxy proxy;
    proxy.name = std::move(name);
    proxy.type = std::move(type);
    return proxy;
}

// The member the core uses is given by name in now, and nothing here checks that it is in the
// list. It may be empty, as it is for Balance below.
models::Group groupOf(std::string name, models::GroupType type, std::vector<models::Proxy> all,
                      std::string now)
{
    models::Group group;
    group.name = std::move(name);
    group.type = type;
    group.all = std::move(all);
    group.now = std::move(now);
    group.testUrl = kTestUrl;
    return group;
}

// A card as high as the layouts make its row.
class SizedCard final : public toolkit::StatelessComponent {
public:
    SizedCard(ProxyCardType type, ComponentPtr card) : m_type(type), m_card(std::move(card)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The height depends on the measure found in the context, so it is worked out while
        // building and not in the constructor.
        return toolkit::ConstrainedBox::sized(
            kCardWidth, views::proxies::proxyCardExtent(lumiq::Measure::of(context), m_type),
            m_card);
    }

private:
    ProxyCardType m_type;
    ComponentPtr m_card;
};

// The cards over a state container of their own: a selector using hk, a URL test with jp
// pinned while the core uses hk, and latencies and tests in every phase.
class ProxyCardBoard final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class ProxyCardBoardState final : public toolkit::StateOf<ProxyCardBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // One column for each card type, all three showing the same cards, so that a row across
        // compares one state in three forms.
        std::vector<ComponentPtr> columns;
        for (const ProxyCardType type :
             {ProxyCardType::Loose, ProxyCardType::Standard, ProxyCardType::Compact})
            columns.push_back(fixedWidth(kCardWidth, packedColumn(cardsOf(type), 8)));
        toolkit::FlexOptions row;
        row.spacing = 12;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        // The row takes only the room it needs and sits in the top left corner. With the padding
        // it is 16 + 3 * 200 + 2 * 12 + 16 = 656 wide.
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::all(16),
                std::make_shared<toolkit::Flex>(row, std::move(columns))),
            toolkit::Alignment::topLeft);
    }

protected:
    // Everything is in the container before the first build, because the cards are given a
    // reference to it there.
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        // What the user chose in each group. Pick agrees with the core's hk, while Auto is pinned
        // to jp although its group below says hk.
        records::OrderedMap<std::string, std::string> chosen;
        chosen.set("Auto", "jp");
        chosen.set("Pick", "hk");
        overrides.push_back(providers::selectedMapProvider.overrideWithValue(chosen));
        // An empty optional: the cards are shown without a current profile, and the choices come
        // from the map above instead.
        overrides.push_back(
            providers::currentProfileProvider.overrideWithValue(std::optional<models::Profile>()));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        // Both groups get this one list, so the same proxy can be shown as a member of either. The
        // long name shows what a card does with more text than fits.
        const std::vector<models::Proxy> members{
            proxyOf("hk", "Shadowsocks"), proxyOf("jp", "Vmess"),
            proxyOf("sg", "Trojan"),      proxyOf("us-west-long-name-relay-01", "Hysteria2"),
            proxyOf("de", "Vless"),       proxyOf("fr", "Wireguard")};
        m_container->notifier(providers::groupsProvider)
            ->setState({groupOf("Pick", models::GroupType::Selector, members, "hk"),
                        groupOf("Auto", models::GroupType::URLTest, members, "hk")});
        // Three latencies of rising size and a failed test, given as -1. Nothing is filed for sg
        // and de, whose tests are still under way below.
        m_container->notifier(providers::delayDataSourceProvider)
            ->apply({{"hk", kTestUrl, 86},
                     {"jp", kTestUrl, 240},
                     {"us-west-long-name-relay-01", kTestUrl, 812},
                     {"fr", kTestUrl, -1}});
        const std::string queued = providers::delayTestKey(kTestUrl, "sg");
        const std::string running = providers::delayTestKey(kTestUrl, "de");
        // Acquired names both tests and started only the second, so sg is shown waiting and de
        // running. A running test has to be in both lists.
        m_container->notifier(providers::pendingDelayTestsProvider)
            ->update({.acquired = {queued, running}, .started = {running}});
    }

private:
    std::vector<ComponentPtr> cardsOf(ProxyCardType type)
    {
        // The group's name and type are passed apart from the proxy, so one proxy can be shown in
        // two roles, as hk is in Pick and in Auto.
        const auto card = [&](const char* group, models::GroupType groupType, models::Proxy proxy) {
            return std::make_shared<SizedCard>(
                type,
                std::make_shared<views::proxies::ProxyCard>(
                    *m_container, views::proxies::ProxyCard::Options{.groupName = group,
                                                                     .groupType = groupType,
                                                                     .proxy = std::move(proxy),
                                                                     .cardType = type,
                                                                     .testUrl = kTestUrl}));
        };
        using models::GroupType;
        // In order: chosen and in use, pinned, in use by the core but not pinned, waiting,
        // running, failed, and slow with a long name. The last is the group Auto standing as a
        // member of Pick; it is handed straight to its card and is not in the member list above.
        return {
            card("Pick", GroupType::Selector, proxyOf("hk", "Shadowsocks")),
            card("Auto", GroupType::URLTest, proxyOf("jp", "Vmess")),
            card("Auto", GroupType::URLTest, proxyOf("hk", "Shadowsocks")),
            card("Pick", GroupType::Selector, proxyOf("sg", "Trojan")),
            card("Pick", GroupType::Selector, proxyOf("de", "Vless")),
            card("Pick", GroupType::Selector, proxyOf("fr", "Wireguard")),
            card("Pick", GroupType::Selector, proxyOf("us-west-long-name-relay-01", "Hysteria2")),
            card("Pick", GroupType::Selector, proxyOf("Auto", "URLTest"))};
    }

    // Declared before the container, whose overrides hold its address, and so destroyed after it.
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ProxyCardBoard::createState() const
{
    return std::make_unique<ProxyCardBoardState>();
}

} // namespace

namespace {

// The page over a state container of its own, in the layout given, with the groups, the
// unfolded set and the current group given, in the outbound mode given and with a search text.
class ProxiesListBoard final : public toolkit::StatefulComponent {
public:
    // What sets one scene's page apart from another's. The defaults give rule mode, the list
    // layout, no search and no current group.
    struct Options {
        std::vector<models::Group> groups;
        std::vector<std::string> unfolded;
        models::Mode mode = models::Mode::Rule;
        std::string query;
        // The container is told this size as that of the view, so it has to be the size of the
        // window the board is put in.
        QSizeF size;
        models::ProxiesType type = models::ProxiesType::List;
        std::optional<std::string> currentGroup = {};
    };
    explicit ProxiesListBoard(Options options) : m_options(std::move(options)) {}
    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Options m_options;
};

class ProxiesListBoardState final : public toolkit::StateOf<ProxiesListBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<views::proxies::ProxiesView>(*m_container,
                                                             views::proxies::ProxiesPlace::Page, 5);
    }

protected:
    void initState() override
    {
        const ProxiesListBoard::Options& options = component().options();
        // The layout type goes into the configuration before the startup overrides are built from
        // it.
        models::Config config;
        config.proxiesStyleProps.type = options.type;
        auto overrides = providers::buildStartupOverrides(common::AppState{}, config, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        // The unfolded groups and the current group belong to the profile, so the board makes one
        // up to carry them and puts it in place of the current profile.
        models::Profile profile = models::Profile::create(1, "Scene");
        profile.currentGroupName = options.currentGroup;
        for (const std::string& name : options.unfolded)
            profile.unfoldSet.insert(name);
        overrides.push_back(providers::currentProfileProvider.overrideWithValue(
            std::optional<models::Profile>(profile)));
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        // The board reports the size itself, from its options, before the page is built.
        m_container->notifier(providers::viewSizeProvider)
            ->setState({options.size.width(), options.size.height()});
        m_container->notifier(providers::groupsProvider)->setState(options.groups);
        // Read, changed in one field and written back, so that the other settings of the overlay
        // keep their values.
        models::PatchQueltConfig overlay = m_container->read(providers::patchQueltConfigProvider);
        overlay.mode = options.mode;
        m_container->notifier(providers::patchQueltConfigProvider)->setState(overlay);
        // Held, so that the search text outlives the moment before the list watches it.
        m_query = m_container->listen(providers::queryProvider(models::QueryTag::Proxies),
                                      [](const auto*, const auto&) {});
        m_container->notifier(providers::queryProvider(models::QueryTag::Proxies))
            ->setState(options.query);
        // These are the first three names numberedProxies makes, so each group of the scenes has
        // them: a quick one, a slow one and a failed one. The other proxies have no latency.
        m_container->notifier(providers::delayDataSourceProvider)
            ->apply({{"hk-01", kTestUrl, 86}, {"jp-02", kTestUrl, 640}, {"sg-03", kTestUrl, -1}});
    }

private:
    // The order of these three matters at the end: the subscription is let go first, then the
    // container, and last the dialogs its overrides point at.
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
    reactive::Subscription m_query;
};

std::unique_ptr<toolkit::State> ProxiesListBoard::createState() const
{
    return std::make_unique<ProxiesListBoardState>();
}

// The same count gives the same list, and a shorter list is the beginning of a longer one, so
// names such as jp-02 can be relied on in any group with two members or more.
std::vector<models::Proxy> numberedProxies(int count)
{
    static const char* const kPlaces[] = {"hk", "jp", "sg", "us", "de", "fr", "uk", "kr"};
    static const char* const kTypes[] = {"Shadowsocks", "Vmess", "Trojan", "Vless", "Hysteria2"};
    std::vector<models::Proxy> proxies;
    for (int index = 0; index < count; ++index) {
        // The place repeats every 8 and the number is padded to two digits: index 0 gives hk-01,
        // index 8 gives hk-09 and index 99 gives us-100.
        const QString name = QStringLiteral("%1-%2")
                                 .arg(QString::fromLatin1(kPlaces[index % 8]))
                                 .arg(index + 1, 2, 10, QLatin1Char('0'));
        // Types repeat every 5 and places every 8, so a pairing of the two comes back only after
        // 40 proxies.
        proxies.push_back(proxyOf(name.toStdString(), kTypes[index % 5]));
    }
    return proxies;
}

// The name in now has to be one that numberedProxies makes for this count, or be empty.
models::Group shownGroup(std::string name, models::GroupType type, int proxies, std::string now)
{
    models::Group group = groupOf(std::move(name), type, numberedProxies(proxies), std::move(now));
    // Set outright, so that the group is shown whatever the model's default is.
    group.hidden = false;
    return group;
}

// The order is relied on: Proxy comes first with enough rows to scroll through, and Balance comes
// last, where the dashboard cards look for the group whose test failed.
std::vector<models::Group> proxiesSceneGroups()
{
    using models::GroupType;
    return {shownGroup("Proxy", GroupType::Selector, 2000, "jp-02"),
            shownGroup("Auto", GroupType::URLTest, 9, "hk-01"),
            shownGroup("Streaming", GroupType::Selector, 24, "sg-03"),
            shownGroup("Fallback", GroupType::Fallback, 6, "hk-01"),
            shownGroup("Balance", GroupType::LoadBalance, 12, "")};
}

} // namespace

// The first three groups are unfolded, while Fallback and Balance stay folded, so both kinds of
// header are there. The window and the board get the same size.
ComponentPtr proxiesListScene()
{
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = kProxiesListSceneSize,
                              .home = std::make_shared<ProxiesListBoard>(ProxiesListBoard::Options{
                                  .groups = proxiesSceneGroups(),
                                  .unfolded = {"Proxy", "Auto", "Streaming"},
                                  .mode = models::Mode::Rule,
                                  .query = {},
                                  .size = kProxiesListSceneSize})});
}

// Meant for a view showing proxiesListScene: the wheel turns at a fixed point, which has to lie
// over the list.
void scrollTheProxiesList(toolkit::HeadlessView& view)
{
    // The page has to be laid out before the wheel can reach anything in it.
    view.pump();
    // Into the selector's rows, so that its header is pinned over them.
    for (int notch = 0; notch < 6; ++notch)
        view.wheel({300, 400}, {0, -120});
    // Six notches of 120 make 720 in all; the second of view time lets the scrolling come to rest.
    view.advance(std::chrono::milliseconds(1000));
}

namespace {

// One groups card over a state container of its own: the groups given (none: the empty
// states), the core connected when there are groups, and the last group's test failed.
class GroupsCardBoard final : public toolkit::StatefulComponent {
public:
    // Full is the card with the groups themselves, Summary the small one; the state picks the
    // component by it.
    enum class Form { Full, Summary };
    GroupsCardBoard(Form form, std::vector<models::Group> groups,
                    views::dashboard::DashboardDensity density, QSizeF size)
        : m_form(form), m_groups(std::move(groups)), m_density(density), m_size(size)
    {}
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The state reads these fields through component(), in initState for the groups and in build
    // for the rest.
    Form m_form;
    std::vector<models::Group> m_groups;
    views::dashboard::DashboardDensity m_density;
    QSizeF m_size;
};

class GroupsCardBoardState final : public toolkit::StateOf<GroupsCardBoard> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const GroupsCardBoard& board = component();
        ComponentPtr card;
        if (board.m_form == GroupsCardBoard::Form::Full)
            card = std::make_shared<views::dashboard::ProxyGroupsCard>(*m_container);
        else
            card = std::make_shared<views::dashboard::ProxyGroupsSummaryCard>(*m_container);
        // The card gets a fixed size here, so the same card can be compared at two densities in
        // equal room.
        return std::make_shared<views::dashboard::DashboardDensityScope>(
            board.m_density, 1.0,
            toolkit::ConstrainedBox::sized(board.m_size.width(), board.m_size.height(),
                                           std::move(card)));
    }

protected:
    void initState() override
    {
        auto overrides =
            providers::buildStartupOverrides(common::AppState{}, models::Config{}, false);
        overrides.push_back(providers::dialogsProvider.overrideWithValue(&m_dialogs));
        // Both choices agree with the members the core uses in these groups. The other groups have
        // no entry, and with an empty board the choices simply have no group to belong to.
        records::OrderedMap<std::string, std::string> chosen;
        chosen.set("Proxy", "jp-02");
        chosen.set("Streaming", "sg-03");
        overrides.push_back(providers::selectedMapProvider.overrideWithValue(chosen));
        overrides.push_back(application::startFrameSectionPages());
        m_container = std::make_unique<reactive::Container>(std::move(overrides));
        const std::vector<models::Group>& groups = component().m_groups;
        // Without groups the core is shown as disconnected, so the empty card is the one seen
        // before a start.
        m_container->notifier(providers::coreStatusProvider)
            ->setState(groups.empty() ? models::CoreStatus::Disconnected
                                      : models::CoreStatus::Connected);
        m_container->notifier(providers::groupsProvider)->setState(groups);
        // The check also guards back(), which must not be called on an empty vector. The failure
        // is filed under the group's own name, here Balance, and not under one of its members.
        if (!groups.empty())
            m_container->notifier(providers::delayDataSourceProvider)
                ->apply({{groups.back().name, kTestUrl, -1}});
    }

private:
    // Outlives the container below, which was given its address.
    presentation::Dialogs m_dialogs{*sceneWords()};
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> GroupsCardBoard::createState() const
{
    return std::make_unique<GroupsCardBoardState>();
}

} // namespace

ComponentPtr proxyGroupsCardsScene()
{
    using Form = GroupsCardBoard::Form;
    using views::dashboard::DashboardDensity;
    // Each board copies this list, so the boards with groups start from equal data.
    const std::vector<models::Group> groups = proxiesSceneGroups();
    const auto board = [](Form form, std::vector<models::Group> shown, DashboardDensity density,
                          QSizeF size) {
        return std::make_shared<GroupsCardBoard>(form, std::move(shown), density, size);
    };
    // Full cards on the left, with groups and without; summaries on the right, at two densities
    // and without groups. The left column is the higher at 300 + 24 + 240 = 564, so with the
    // padding the content measures 776 by 596.
    return inSceneWords(std::make_shared<DashboardScenePage>(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(16),
        packedRow(
            {packedColumn({board(Form::Full, groups, DashboardDensity::Standard, {420, 300}),
                           board(Form::Full, {}, DashboardDensity::Standard, {420, 240})},
                          24),
             packedColumn({board(Form::Summary, groups, DashboardDensity::Standard, {300, 150}),
                           board(Form::Summary, groups, DashboardDensity::Mobile, {300, 150}),
                           board(Form::Summary, {}, DashboardDensity::Standard, {300, 150})},
                          24)},
            24))));
}

ComponentPtr proxiesTabsScene()
{
    using models::GroupType;
    // A copy of the common groups with four more behind them makes nine tabs. The current one,
    // Fallback, is the fourth, so the page has to open on a tab other than the first.
    std::vector<models::Group> groups = proxiesSceneGroups();
    for (const char* name : {"Netflix", "YouTube", "Telegram", "OpenAI"})
        groups.push_back(shownGroup(name, GroupType::Selector, 8, "jp-02"));
    return std::make_shared<SceneAppWindow>(
        SceneAppWindowOptions{.size = kProxiesTabsSceneSize,
                              .home = std::make_shared<ProxiesListBoard>(
                                  ProxiesListBoard::Options{.groups = std::move(groups),
                                                            .unfolded = {},
                                                            .mode = models::Mode::Rule,
                                                            .query = {},
                                                            .size = kProxiesTabsSceneSize,
                                                            .type = models::ProxiesType::Tab,
                                                            .currentGroup = "Fallback"})});
}

// Two ways to have nothing to list although the groups are there: direct mode, and a search that
// matches none of them.
ComponentPtr proxiesListEmptyScene()
{
    // Each window is 480 wide whatever the width of the scene; only the height is taken from it.
    const QSizeF window{480, kProxiesListEmptySceneSize.height()};
    // The window and its board take the one size, so the container's idea of the view agrees with
    // what is drawn.
    const auto board = [&](models::Mode mode, std::string query) {
        return std::make_shared<SceneAppWindow>(
            SceneAppWindowOptions{.size = window,
                                  .home = std::make_shared<ProxiesListBoard>(
                                      ProxiesListBoard::Options{.groups = proxiesSceneGroups(),
                                                                .unfolded = {},
                                                                .mode = mode,
                                                                .query = std::move(query),
                                                                .size = window})});
    };
    // No group or proxy name made above contains zzz, so the second page is empty because of the
    // search alone.
    return sceneWindowRow({board(models::Mode::Direct, {}), board(models::Mode::Rule, "zzz")}, 16);
}

ComponentPtr proxyCardsScene()
{
    return std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
        .size = kProxyCardsSceneSize - QSizeF(32, 32), .home = std::make_shared<ProxyCardBoard>()});
}

} // namespace ui::gallery
