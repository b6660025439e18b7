#include "app/gallery/proxy_group_scenes.h"

#include "app/core/core_handler_interface.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/gallery/page_scene_frame.h"
#include "app/gallery/scene_elements.h"
#include "app/gallery/scene_window.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"
#include "app/views/profiles/custom/groups/group_editor_sheet.h"
#include "app/views/profiles/custom/groups/group_editor_view.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"
#include "app/views/profiles/custom/members/member_host.h"
#include "app/views/profiles/custom/members/member_picker_view.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/sheet/paged_sheet.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "reactive/subscription.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/navigator.h"

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

constexpr std::int64_t kSceneProfile = 1;

// A tiny square picture, so that the row of an iconed group draws without a network.
constexpr const char* kSceneIcon =
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkw"
    "kpAAAAEUlEQVR4nGMwnvkOjhiI4wAAwuIboVAjxdUAAAAASUVORK5CYII=";

models::ProxyGroup sceneGroup(std::int64_t id, std::string name, models::GroupType type,
                              std::vector<std::string> members)
{
    models::ProxyGroup group;
    group.id = id;
    group.name = std::move(name);
    group.type = type;
    group.proxies = std::move(members);
    return group;
}

// A load balancer that sets every option a group can hold.
models::ProxyGroup everyOptionGroup()
{
    models::ProxyGroup group =
        sceneGroup(4, "Balance", models::GroupType::LoadBalance, {"🇭🇰 Hong Kong", "🇯🇵 Tokyo"});
    group.emptyFallback = "DIRECT";
    group.url = "https://www.gstatic.com/generate_204";
    group.interval = 300;
    group.timeout = 5000;
    group.maxFailedTimes = 5;
    group.lazy = false;
    group.expectedStatus = "204";
    group.strategy = models::LoadBalanceStrategy::ConsistentHashing;
    group.hashKey = "in-user";
    group.hidden = false;
    group.disableUDP = true;
    return group;
}

std::vector<models::ProxyGroup> proxyGroupSceneGroups()
{
    models::ProxyGroup proxies =
        sceneGroup(1, "Proxies", models::GroupType::Selector, {"Auto", "🇭🇰 Hong Kong", "DIRECT"});
    proxies.icon = kSceneIcon;
    models::ProxyGroup automatic =
        sceneGroup(2, "Auto", models::GroupType::URLTest, {"🇭🇰 Hong Kong", "🇯🇵 Tokyo"});
    models::ProxyGroup broken =
        sceneGroup(3, "Streaming", models::GroupType::Fallback, {"Missing node"});
    return {proxies, automatic, broken, everyOptionGroup(),
            sceneGroup(5, "A group whose name is far too long for one line of a narrow window",
                       models::GroupType::Relay, {"Auto", "Proxies"})};
}

// A core that finds nothing wrong with any filter pattern.
class ScenePatternCore final : public core::CoreHandlerInterface {
public:
    QCoro::Task<records::Json> invoke(core::CoreMethod, records::Json,
                                      std::optional<reactive::Milliseconds>) override
    {
        co_return records::Json::array();
    }
    QCoro::Task<core::CoreLifecycleResult> start() override
    {
        co_return core::CoreLifecycleResult{};
    }
    QCoro::Task<core::CoreLifecycleResult> restart() override
    {
        co_return core::CoreLifecycleResult{};
    }
};

// One window's state: a database in memory holding the custom profile, its proxies and
// groups, its stores and the container.
struct GroupsWorld {
    explicit GroupsWorld(std::vector<models::ProxyGroup> groups)
        : executor([groups = std::move(groups)] {
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              models::Profile profile = models::Profile::create(kSceneProfile, std::string("Mine"));
              profile.type = models::ProfileType::Custom;
              database::ProfilesDao::upsert(*connection, profile);
              std::int64_t id = 0;
              for (const char* name : {"🇭🇰 Hong Kong", "🇯🇵 Tokyo"}) {
                  ++id;
                  database::CustomProxiesDao::addProxy(
                      *connection,
                      models::CustomProxy::create({{"name", name}, {"type", "ss"}}, id),
                      "a" + std::string(1, char('0' + id)));
              }
              char key = '0';
              for (const models::ProxyGroup& group : groups)
                  database::ProxyGroupsDao::addGroup(*connection, kSceneProfile,
                                                     std::string("a") + key++, group);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        // The checks read the profile's snapshot; kept loaded for the scene's life.
        watch = container.listen(providers::customProfileDataProvider(kSceneProfile),
                                 [](const auto*, const auto&) {});
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::coreHandlerProvider.overrideWithValue(&core));
        all.push_back(providers::dialogsProvider.overrideWithValue(&sceneDialogs()));
        return all;
    }

    ScenePatternCore core;
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    reactive::Container container;
    reactive::Subscription watch;
};

// A group drawing from every kind of member: a local proxy, a group, a strategy, a proxy and
// a provider that the profile does not know, the include-all switch and both filters.
models::ProxyGroup mixedGroup()
{
    models::ProxyGroup group = sceneGroup(1, "Mixed", models::GroupType::Selector,
                                          {"🇭🇰 Hong Kong", "Auto", "REJECT", "Missing node"});
    group.use = std::vector<std::string>{"Gone provider"};
    group.includeAllProxies = true;
    group.filter = "(?i)hk`(?i)jp";
    group.excludeFilter = "(?i)expire";
    return group;
}

GroupsWorld& world(bool empty)
{
    // Kept to the end of the process and never destroyed: ending a world joins its database
    // thread, which can wait forever once the application object has gone at exit.
    static GroupsWorld& populated = *new GroupsWorld(proxyGroupSceneGroups());
    static GroupsWorld& none = *new GroupsWorld({});
    return empty ? none : populated;
}

GroupsWorld& membersWorld()
{
    static GroupsWorld& members = *new GroupsWorld(
        {mixedGroup(), sceneGroup(2, "Auto", models::GroupType::URLTest, {"🇯🇵 Tokyo"})});
    return members;
}

ComponentPtr sectionPage(GroupsWorld& at)
{
    ui::ScaffoldOptions frame;
    frame.title = QStringLiteral("Mine");
    frame.body = std::make_shared<views::profiles::CustomProxyGroupsSection>(
        at.container, views::profiles::CustomProxyGroupsSectionOptions{.profileId = kSceneProfile});
    return std::make_shared<ui::Scaffold>(std::move(frame));
}

ComponentPtr window(QSizeF size, GroupsWorld& at, const toolkit::GlobalKey& key)
{
    return std::make_shared<lumiq::KeyedSubtree>(
        key.key(), std::make_shared<SceneAppWindow>(
                       SceneAppWindowOptions{.size = size, .home = sectionPage(at)}));
}

toolkit::Element* proxyGroupWindowElement(const toolkit::GlobalKey& key)
{
    return dynamic_cast<toolkit::Element*>(key.currentContext());
}

std::array<toolkit::GlobalKey, 4>& sectionWindows()
{
    static std::array<toolkit::GlobalKey, 4> windows;
    return windows;
}

// Presses the header action of that tooltip below the window.
void pressAction(toolkit::Element& at, const QString& tooltip)
{
    lumiq::SharedCallback press;
    visitBelow(at, [&](toolkit::Element& child) {
        if (const auto* button = dynamic_cast<const lumiq::AppBarActionButton*>(&child.component());
            button && button->data().tooltip == tooltip)
            press = button->data().onPressed;
    });
    if (press)
        (*press)();
}

// The editors' windows, each opening one group of the populated profile, or a new one.
struct ProxyGroupEditorWindow {
    QSizeF size;
    std::optional<std::int64_t> group;
};
constexpr std::array<ProxyGroupEditorWindow, 5> kProxyGroupEditorWindows{
    {{kWide, std::nullopt}, {kNarrow, std::nullopt}, {kNarrow, 4}, {kNarrow, 1}, {kNarrow, 2}}};
// The window whose new group is saved with its name still empty.
constexpr std::size_t kRefusedWindow = 1;
// The window whose sheet is scrolled down to the options.
constexpr std::size_t kScrolledWindow = 2;
// The windows whose row opens a sheet.
struct RowSheet {
    std::size_t window;
    const char* row;
};
constexpr std::array<RowSheet, 2> kRowSheets{{{3, "Add setting"}, {4, "Proxy type"}}};

std::array<toolkit::GlobalKey, kProxyGroupEditorWindows.size()>& proxyGroupEditorWindows()
{
    static std::array<toolkit::GlobalKey, kProxyGroupEditorWindows.size()> windows;
    return windows;
}

// Presses the editor's row of that title, as a tap on it does.
void pressRow(toolkit::Element& at, const QString& title)
{
    std::function<void()> press;
    visitBelow(at, [&](toolkit::Element& child) {
        if (const auto* row = dynamic_cast<const features::form::FormRow*>(&child.component());
            row && row->title() == title && row->options().onPressed)
            press = row->options().onPressed;
    });
    if (press)
        press();
}

toolkit::Element* sectionBelow(toolkit::Element& at)
{
    toolkit::Element* found = nullptr;
    visitBelow(at, [&found](toolkit::Element& child) {
        if (!found &&
            dynamic_cast<const views::profiles::CustomProxyGroupsSection*>(&child.component()))
            found = &child;
    });
    return found;
}

// Opens the editor of the group with that id, or a new one, in each window.
void openEditors(GroupsWorld& at, std::span<toolkit::GlobalKey> windows,
                 const std::function<std::optional<std::int64_t>(std::size_t)>& groupOf)
{
    const std::vector<models::ProxyGroup> stored =
        at.container.read(providers::proxyGroupsProvider(kSceneProfile))
            .value_or(std::vector<models::ProxyGroup>());
    for (std::size_t index = 0; index < windows.size(); ++index) {
        toolkit::Element* shown = proxyGroupWindowElement(windows[index]);
        toolkit::Element* section = shown ? sectionBelow(*shown) : nullptr;
        if (!section)
            continue;
        std::optional<models::ProxyGroup> group;
        for (const models::ProxyGroup& candidate : stored)
            if (groupOf(index) == candidate.id)
                group = candidate;
        reactive::spawn(
            views::profiles::openGroupEditor(*section, at.container, kSceneProfile, group),
            "group editor scene");
    }
}

struct PickerWindow {
    QSizeF size;
    // Wheel notches the editor scrolls down by, to its members.
    int notches;
    bool picking;
    const char* search;
};
constexpr std::array<PickerWindow, 4> kPickerWindows{{{kWide, 4, false, nullptr},
                                                      {kNarrow, 14, false, nullptr},
                                                      {kNarrow, 0, true, nullptr},
                                                      {kNarrow, 0, true, "o"}}};

std::array<toolkit::GlobalKey, kPickerWindows.size()>& pickerWindows()
{
    static std::array<toolkit::GlobalKey, kPickerWindows.size()> windows;
    return windows;
}

QCoro::Task<void> discard(QCoro::Task<toolkit::RouteResult> shown)
{
    co_await shown;
}

// Opens the picker over the group of the editor below the window, as its add row does.
void openThePicker(toolkit::Element& at)
{
    visitBelow(at, [](toolkit::Element& child) {
        const auto* editor =
            dynamic_cast<const views::profiles::GroupEditorView*>(&child.component());
        toolkit::NavigatorState* navigator = editor ? toolkit::Navigator::of(child) : nullptr;
        if (!navigator)
            return;
        reactive::Container& scope = editor->container();
        auto shown = navigator->push(
            std::make_shared<lumiq::PagedSheetRoute>([&scope](toolkit::BuildContext&) {
                return std::make_shared<views::profiles::MemberPickerView>(
                    scope, kSceneProfile, views::profiles::MemberHost::groupMembers());
            }));
        reactive::spawn(discard(std::move(shown)), "member picker scene");
    });
}

void scrollDown(toolkit::HeadlessView& view, toolkit::Element& at, int notches)
{
    if (auto* box = dynamic_cast<toolkit::RenderBox*>(at.findRenderObject())) {
        const QRectF area = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
        view.wheel(QPointF(area.center().x(), area.bottom() - 120), QPoint(0, -120 * notches));
    }
}

void searchThePicker(toolkit::Element& at, const QString& text)
{
    std::function<void(const QString&)> search;
    visitBelow(at, [&](toolkit::Element& child) {
        if (!dynamic_cast<const views::profiles::MemberPickerView*>(&child.component()))
            return;
        visitBelow(child, [&](toolkit::Element& inner) {
            if (const auto* frame = dynamic_cast<const ui::Scaffold*>(&inner.component());
                frame && !search && frame->options().searchState)
                search = frame->options().searchState->onSearch;
        });
    });
    if (search)
        search(text);
}

} // namespace

ComponentPtr groupSectionScene()
{
    std::array<toolkit::GlobalKey, 4>& windows = sectionWindows();
    for (toolkit::GlobalKey& key : windows)
        key = toolkit::GlobalKey();
    return sceneWindowRow(
        {window(kWide, world(false), windows[0]), window(kNarrow, world(false), windows[1]),
         window(kNarrow, world(false), windows[2]), window(kNarrow, world(true), windows[3])},
        kProxyGroupSceneGap);
}

void selectAndSortTheGroups(toolkit::HeadlessView& view)
{
    view.pump();
    letTheWorkArrive();
    view.advance(500ms);
    if (toolkit::Element* selecting = proxyGroupWindowElement(sectionWindows()[1])) {
        std::vector<std::function<void()>> toggles;
        visitBelow(*selecting, [&](toolkit::Element& child) {
            if (const auto* row =
                    dynamic_cast<const views::profiles::ProxyGroupRow*>(&child.component()))
                toggles.push_back(row->options().onSelect);
        });
        for (std::size_t at = 1; at < toggles.size() && at < 4; at += 2)
            toggles[at]();
    }
    if (toolkit::Element* sorting = proxyGroupWindowElement(sectionWindows()[2]))
        pressAction(*sorting, QStringLiteral("Sort"));
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

ComponentPtr groupEditorScene()
{
    std::vector<ComponentPtr> windows;
    for (std::size_t at = 0; at < kProxyGroupEditorWindows.size(); ++at) {
        proxyGroupEditorWindows()[at] = toolkit::GlobalKey();
        windows.push_back(
            window(kProxyGroupEditorWindows[at].size, world(false), proxyGroupEditorWindows()[at]));
    }
    return sceneWindowRow(std::move(windows), kProxyGroupSceneGap);
}

void openTheGroupEditors(toolkit::HeadlessView& view)
{
    view.pump();
    letTheWorkArrive();
    openEditors(world(false), proxyGroupEditorWindows(),
                [](std::size_t index) { return kProxyGroupEditorWindows[index].group; });
    view.advance(1000ms);
    letTheWorkArrive();
    if (toolkit::Element* refused =
            proxyGroupWindowElement(proxyGroupEditorWindows()[kRefusedWindow]))
        visitBelow(*refused, [](toolkit::Element& child) {
            if (const auto* page =
                    dynamic_cast<const features::form::FormPage*>(&child.component()))
                page->options().onSubmit();
        });
    if (toolkit::Element* scrolled =
            proxyGroupWindowElement(proxyGroupEditorWindows()[kScrolledWindow]))
        if (auto* box = dynamic_cast<toolkit::RenderBox*>(scrolled->findRenderObject())) {
            const QRectF area = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            view.wheel(QPointF(area.center().x(), area.bottom() - 120), QPoint(0, -120 * 12));
        }
    for (const RowSheet& sheet : kRowSheets)
        if (toolkit::Element* shown =
                proxyGroupWindowElement(proxyGroupEditorWindows()[sheet.window]))
            pressRow(*shown, QString::fromUtf8(sheet.row));
    letTheWorkArrive();
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

ComponentPtr memberPickerScene()
{
    std::vector<ComponentPtr> windows;
    for (std::size_t at = 0; at < kPickerWindows.size(); ++at) {
        pickerWindows()[at] = toolkit::GlobalKey();
        windows.push_back(window(kPickerWindows[at].size, membersWorld(), pickerWindows()[at]));
    }
    return sceneWindowRow(std::move(windows), kProxyGroupSceneGap);
}

void openTheMemberPickers(toolkit::HeadlessView& view)
{
    view.pump();
    letTheWorkArrive();
    openEditors(membersWorld(), pickerWindows(), [](std::size_t) { return 1; });
    view.advance(1000ms);
    letTheWorkArrive();
    for (std::size_t index = 0; index < kPickerWindows.size(); ++index) {
        toolkit::Element* shown = proxyGroupWindowElement(pickerWindows()[index]);
        if (shown && kPickerWindows[index].picking)
            openThePicker(*shown);
        if (shown && kPickerWindows[index].notches > 0)
            scrollDown(view, *shown, kPickerWindows[index].notches);
    }
    view.advance(1000ms);
    letTheWorkArrive();
    for (std::size_t index = 0; index < kPickerWindows.size(); ++index)
        if (toolkit::Element* shown = proxyGroupWindowElement(pickerWindows()[index]);
            shown && kPickerWindows[index].search)
            searchThePicker(*shown, QString::fromUtf8(kPickerWindows[index].search));
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

} // namespace ui::gallery
