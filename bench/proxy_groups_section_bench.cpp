/*
 * Runs the custom proxy groups screens in a headless view and times them: flings of the section,
 * opening a group's editor, dragging and flinging its members, a tick in the member picker, and a
 * fling of plain kit rows as a reference. The data sits in a GroupsWorld, an in-memory database
 * read through the stores and reactive container that the widgets use. Worlds are built on first
 * use and shared by later benchmarks, while a SectionPage lives for one benchmark run. A page is
 * shown first, then searched by component type for the section, the editor and the rows, and
 * closed before its function returns.
 */
#include "bench/offscreen_application.h"
#include "bench/page_stage.h"
#include "bench/replayed_frames.h"
#include "bench/timed_fling.h"

#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/database/stores/custom_proxies.h"
#include "app/database/stores/profiles_dao.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "app/presentation/dialogs.h"
#include "app/providers/database_store_feeds.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"
#include "app/views/profiles/custom/groups/group_editor_sheet.h"
#include "app/views/profiles/custom/groups/group_editor_view.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"
#include "app/views/profiles/custom/members/member_host.h"
#include "app/views/profiles/custom/members/member_picker_view.h"
#include "app/views/profiles/custom/members/member_row.h"

#include "lumiq_ui/controls/list_row.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/checkbox.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "reactive/spawn.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_viewport.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/scrollable.h"
#include "toolkit/widgets/text_components.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using std::chrono::milliseconds;
using toolkit::ComponentPtr;

constexpr QSizeF kSectionViewSize(800, 720);
constexpr double kSectionDpr = 2.0;
// The step by which the view's clock is advanced; the fling and replay helpers get it too, so the
// benchmarks here move at the same pace.
constexpr auto kSectionFrame = milliseconds(16);
constexpr int kGroups = 500;
constexpr int kMembers = 2000;
constexpr int kLocalProxies = 10000;
constexpr int kDraggedAcross = 200;
constexpr std::int64_t kProfile = 1;

// Handed to PageStage::show as the wrapper of the section and put directly around the bare kit
// rows, so both flings run in the same surroundings.
ComponentPtr sectionTheme(ComponentPtr content)
{
    return bench::lightEnglishWindow(kSectionViewSize, std::move(content));
}

std::string nameOf(int index)
{
    // Zero-based while ids start at 1, so the group with id 1 is "group-0". The same function
    // names the groups and the references between them, so a reference matches a stored name
    // exactly.
    return "group-" + std::to_string(index);
}

// A custom profile of 500 selectors in SQLite, each naming the next one and DIRECT.
struct GroupsWorld {
    GroupsWorld()
        : executor([] {
              // An in-memory SQLite database exists only as long as its connection, and another
              // open of ":memory:" would get an empty one. The schema and the profile are
              // therefore written on the very connection that the executor receives.
              auto connection = database::Connection::open(":memory:");
              database::createSchema(*connection);
              models::Profile profile = models::Profile::create(kProfile, std::string("Mine"));
              profile.type = models::ProfileType::Custom;
              database::ProfilesDao::upsert(*connection, profile);
              return connection;
          }),
          feeds(executor, database::logOptimisticFailure), container(overrides())
    {
        std::vector<models::ProxyGroup> groups;
        groups.reserve(kGroups);
        for (int index = 0; index < kGroups; ++index) {
            models::ProxyGroup group;
            group.id = index + 1;
            group.name = nameOf(index);
            // The modulo closes the ring: group 0 names "group-1" and group 499 names (499 + 1) %
            // 500 = 0, "group-0", so no reference points past the last group.
            group.proxies = std::vector<std::string>{nameOf((index + 1) % kGroups), "DIRECT"};
            groups.push_back(std::move(group));
        }
        store = container.read(providers::proxyGroupsStoreProvider(kProfile));
        store->replaceAll(groups);
        // The constructor returns only once the store reports all 500 groups, since callers take
        // front() of currentOrEmpty() without checking for an empty list.
        bench::processEventsUntil([this] { return store->currentOrEmpty().size() == kGroups; });
    }

    std::vector<reactive::Override> overrides()
    {
        std::vector<reactive::Override> all = feeds.overrides();
        all.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        return all;
    }

    // Members are initialised in this order, whatever the constructor's list says: the application
    // first, the executor before the feeds that take it, and the feeds and dialogs before the
    // container, whose overrides() uses both. Moving the container up would make it use objects
    // that are not constructed yet.
    QGuiApplication& application = offscreenApplication();
    database::Executor executor;
    providers::DatabaseStoreFeeds feeds;
    presentation::Dialogs dialogs{*bench::englishWords()};
    reactive::Container container;
    std::shared_ptr<database::ProxyGroups> store;
};

GroupsWorld& world()
{
    // Made once and never deleted, so the executor, store and container are not torn down during
    // static destruction at exit. A benchmark that changed these groups would change them for the
    // later ones too.
    static GroupsWorld& shared = *new GroupsWorld();
    return shared;
}

// The same profile whose first group draws from 2,000 proxies.
GroupsWorld& wideGroupWorld()
{
    static GroupsWorld& shared = []() -> GroupsWorld& {
        GroupsWorld& made = *new GroupsWorld();
        // Starts from the stored 500 groups and changes only the first, so the section keeps its
        // number of rows. This world has a database of its own; the one from world() keeps its
        // groups of two members.
        std::vector<models::ProxyGroup> groups = made.store->currentOrEmpty();
        std::vector<std::string> members;
        members.reserve(kMembers);
        for (int index = 0; index < kMembers; ++index)
            members.push_back("node-" + std::to_string(index));
        groups.front().proxies = std::move(members);
        made.store->replaceAll(groups);
        bench::processEventsUntil([&made] {
            // There are 500 groups before and after this write, so waiting on their number would
            // end at once. The wait looks at the first group's member count instead, which goes
            // from 2 to 2,000, and checks the optional list before reading it.
            const auto stored = made.store->currentOrEmpty();
            return !stored.empty() && stored.front().proxies &&
                   stored.front().proxies->size() == std::size_t(kMembers);
        });
        return made;
    }();
    return shared;
}

// The same profile beside 10,000 local proxies, which the member picker offers.
GroupsWorld& manyProxiesWorld()
{
    static GroupsWorld& shared = []() -> GroupsWorld& {
        GroupsWorld& made = *new GroupsWorld();
        std::vector<models::CustomProxy> proxies;
        proxies.reserve(kLocalProxies);
        for (int index = 0; index < kLocalProxies; ++index)
            proxies.push_back(models::CustomProxy::create(
                {{"name", "local-" + std::to_string(index)}, {"type", "ss"}}, index + 1));
        database::CustomProxies& store =
            *made.container.read(providers::customProxiesStoreProvider);
        store.replaceAll(proxies);
        // The world is handed out only when the store reports all 10,000 proxies; a picker opened
        // earlier could be measured over a shorter list.
        bench::processEventsUntil(
            [&store] { return store.currentOrEmpty().size() == std::size_t(kLocalProxies); });
        return made;
    }();
    return shared;
}

// The section on a page of its own, the first route of a navigator.
struct SectionPage : bench::PageStage {
    explicit SectionPage(GroupsWorld& shown = world())
        : PageStage(kSectionViewSize, kSectionDpr, kSectionFrame), at(shown)
    {}

    GroupsWorld& at;

    void show()
    {
        ui::ScaffoldOptions frame;
        frame.title = QStringLiteral("Mine");
        frame.body = std::make_shared<views::profiles::CustomProxyGroupsSection>(
            at.container, views::profiles::CustomProxyGroupsSectionOptions{.profileId = kProfile});
        PageStage::show(std::make_shared<ui::Scaffold>(std::move(frame)), sectionTheme);
        // Rows appear only once the stored groups have reached the section and a frame has built
        // them, so each poll advances the view as well. The first ProxyGroupRow found ends the
        // wait.
        bench::processEventsUntil([this] {
            view.advance(kSectionFrame);
            return find([](toolkit::Element& at) {
                       return dynamic_cast<const views::profiles::ProxyGroupRow*>(&at.component());
                   }) != nullptr;
        });
        // Runs out the frames that are still due, so that a benchmark starts from a still page.
        while (!view.isIdle())
            view.advance(kSectionFrame);
    }
    void close()
    {
        // An empty box takes the section out of the tree while the page object and its world are
        // still whole; rest() then lets the view settle before the caller's SectionPage is
        // destroyed.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        rest();
    }
};

// A touch fling over the section of 500 groups, every frame drawn whole.
void flingTheSectionOf500Groups(benchmark::State& state)
{
    world();
    SectionPage page;
    page.show();
    // The bare kit rows are flung from the same point with the same frame step, which keeps the
    // two results comparable.
    bench::timeTouchFlings(state, page.view, page.controller(), QPointF(400, 500), kSectionFrame);
    page.close();
}
BENCHMARK(flingTheSectionOf500Groups)->Unit(benchmark::kMillisecond);

// Opening the editor of the group of 2,000 members, up to the frame that shows its first
// member; the editor is closed again outside the timing.
void openTheEditorOfAGroupOf2000Members(benchmark::State& state)
{
    GroupsWorld& at = wideGroupWorld();
    SectionPage page(at);
    page.show();
    // A copy taken once, so each iteration opens the editor on the same 2,000 members whatever the
    // store holds by then.
    const models::ProxyGroup group = at.store->currentOrEmpty().front();
    const auto memberShown = [&page] {
        return page.find([](toolkit::Element& element) {
            return dynamic_cast<const views::profiles::MemberRow*>(&element.component());
        }) != nullptr;
    };
    for (auto _ : state) {
        toolkit::Element* section = page.find([](toolkit::Element& element) {
            return dynamic_cast<const views::profiles::CustomProxyGroupsSection*>(
                &element.component());
        });
        reactive::spawn(views::profiles::openGroupEditor(*section, at.container, kProfile, group),
                        "bench group editor");
        // spawn does not wait for the editor, so this loop drives the frames and the microtask
        // queue by hand until the first MemberRow exists. The number of frames is not fixed: the
        // result covers as many as the opening needs.
        while (!memberShown()) {
            page.view.advance(kSectionFrame);
            reactive::MicrotaskQueue::main().drain();
        }
        state.PauseTiming();
        if (auto* navigator = page.navigator.currentState<toolkit::NavigatorState>())
            navigator->pop();
        page.rest();
        // The old editor has to be gone before the next round: with a MemberRow left in the tree,
        // memberShown() would be true at once and the timed loop would run no frame.
        bench::processEventsUntil([&] { return !memberShown(); });
        page.rest();
        state.ResumeTiming();
    }
    page.close();
}
BENCHMARK(openTheEditorOfAGroupOf2000Members)->Unit(benchmark::kMillisecond);

QRectF boxOf(toolkit::RenderObject& object)
{
    auto& box = dynamic_cast<toolkit::RenderBox&>(object);
    // Mapping to a null ancestor gives the box in the coordinates of the whole view, which pointer
    // events use as well. The reference cast above throws std::bad_cast for a render object that
    // is not a box.
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

// The first render object under `at` that accept takes.
toolkit::RenderObject* findRender(toolkit::RenderObject& at,
                                  const std::function<bool(toolkit::RenderObject&)>& accept)
{
    if (accept(at))
        return &at;
    // The visitor cannot end the walk over the children, so `found` turns the rest into no-ops
    // after a hit. Parents are tested before their children, so an outer viewport is returned
    // before one nested in it; null means no match.
    toolkit::RenderObject* found = nullptr;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = findRender(child, accept);
    });
    return found;
}

// The editor of the group of 2,000 members open on the section, at rest: its scroll and the
// boxes of its first two members.
struct OpenEditor {
    // Returns with the editor open and still. The scroll position it keeps belongs to the editor's
    // widgets, so the object is of use only while that editor stays open on the page.
    explicit OpenEditor(SectionPage& page) : page(page)
    {
        GroupsWorld& at = page.at;
        toolkit::Element* section = page.find([](toolkit::Element& element) {
            return dynamic_cast<const views::profiles::CustomProxyGroupsSection*>(
                &element.component());
        });
        reactive::spawn(views::profiles::openGroupEditor(*section, at.container, kProfile,
                                                         at.store->currentOrEmpty().front()),
                        "bench group editor");
        // Two rows are the least the drag can work with, since it takes the row height from the
        // distance between the first two.
        bench::processEventsUntil([&] {
            page.view.advance(kSectionFrame);
            return memberRows().size() >= 2;
        });
        page.rest();
        toolkit::Element* editor = page.find([](toolkit::Element& element) {
            return dynamic_cast<const views::profiles::GroupEditorView*>(&element.component());
        });
        // The first viewport below the editor is taken as the member list's scroll area, and its
        // offset is the scroll position itself. Going through the render tree reaches it without a
        // controller from the editor.
        auto* viewport = dynamic_cast<toolkit::RenderViewport*>(
            findRender(*editor->findRenderObject(), [](toolkit::RenderObject& object) {
                return dynamic_cast<toolkit::RenderViewport*>(&object) != nullptr;
            }));
        position = &dynamic_cast<toolkit::ScrollPosition&>(viewport->offset());
        // Measured once, as the viewport stays in place while its content scrolls.
        scrolled = boxOf(*viewport);
    }
    // The member rows laid out, in order.
    std::vector<QRectF> memberRows()
    {
        std::vector<QRectF> rows;
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& element) {
            if (dynamic_cast<const views::profiles::MemberRow*>(&element.component()))
                rows.push_back(boxOf(*element.findRenderObject()));
            element.visitChildren(visit);
        };
        // Starts at the navigator, so that routes above the section, such as the editor, are
        // searched too. Tree order need not be screen order, hence the sort by top edge.
        visit(*dynamic_cast<toolkit::Element*>(page.navigator.currentContext()));
        std::ranges::sort(rows, {}, &QRectF::top);
        return rows;
    }

    SectionPage& page;
    toolkit::ScrollPosition* position = nullptr;
    QRectF scrolled;
};

// A mouse lifts the first member by its handle and holds it past the bottom edge of the editor
// while the editor scrolls itself across 200 members; then drops it and the editor rests. Every
// frame from the press to the rest is timed from the input to the finished image.
void dragAMemberAcross200Rows(benchmark::State& state)
{
    SectionPage page(wideGroupWorld());
    page.show();
    OpenEditor editor(page);
    toolkit::HeadlessView& view = page.view;
    bench::ReplayedFrames frame(view, kSectionFrame);
    double rowExtent = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts at the top of the list, so rows[0] is the first member and the target
        // lies a full 200 rows away.
        editor.position->jumpTo(0.0);
        page.rest();
        const std::vector<QRectF> rows = editor.memberRows();
        // Measured from top to top, so a gap between rows is counted in. With rows of 56 px the
        // target would be 200 × 56 = 11,200 px, or 5,000 frames at 140 × 0.016 = 2.24 px each.
        rowExtent = rows[1].top() - rows[0].top();
        const double target = editor.position->pixels() + kDraggedAcross * rowExtent;
        // The press lands 20 px in from the right edge of the first row, on its handle. The held
        // point keeps that x, so the drag is vertical; for a viewport that ends at 720, min(728,
        // 719) gives 719.
        const QPointF press(rows[0].right() - 20, rows[0].center().y());
        // Past the bottom edge, but inside the window.
        const QPointF held(press.x(),
                           std::min(editor.scrolled.bottom() + 8, kSectionViewSize.height() - 1));
        // Draws the page once outside the timing, so that work needed only for a first picture
        // does not fall on the first timed frame.
        benchmark::DoNotOptimize(view.root().toImage());
        state.ResumeTiming();
        frame([&] { view.pointerDown(press); });
        // Four equal moves carry the pointer to the held point: 4 / 4.0 is exactly 1, so the last
        // one lands on it. After that no move is sent, and the passing frames alone drive the
        // scrolling.
        for (int step = 1; step <= 4; ++step)
            frame([&] { view.pointerMove(press + (held - press) * (step / 4.0)); });
        // The list scrolls at most 140 px a second, some 2.2 px a frame: 200 members take about
        // 5,000 frames. Bounded, so that a drag that never scrolls shows as too few rows.
        for (int guard = 0; editor.position->pixels() < target && guard < 50 * kDraggedAcross;
             ++guard)
            frame([] {});
        frame([&] { view.pointerUp(held); });
        while (!view.isIdle())
            frame([] {});
    }
    frame.report(state);
    // Read after the drop: about 200 if the target was reached, clearly less if the limit of 50 ×
    // 200 = 10,000 frames ended the loop first. The row height is that of the last round.
    state.counters["scrolled rows"] = editor.position->pixels() / rowExtent;
    page.close();
}
// One iteration already holds thousands of frames, so the library is kept from repeating it.
BENCHMARK(dragAMemberAcross200Rows)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same editor flung by a finger: the frames the drag is measured against.
void flingTheSameEditor(benchmark::State& state)
{
    SectionPage page(wideGroupWorld());
    page.show();
    OpenEditor editor(page);
    // The gesture starts at the centre of the editor's viewport, so it reaches the member list
    // wherever the sheet places it.
    bench::timeTouchFlings(state, page.view, *editor.position, editor.scrolled.center(),
                           kSectionFrame);
    page.close();
}
BENCHMARK(flingTheSameEditor)->Unit(benchmark::kMillisecond);

QCoro::Task<void> discard(QCoro::Task<toolkit::RouteResult> shown)
{
    // The task is taken by value, so it lives in this coroutine's frame until the route is done.
    // Its result is dropped, which gives spawn a task without a value.
    co_await shown;
}

// A tick in the member picker over 10,000 local proxies, up to the next frame: the picker
// writes the group and the members section behind it follows.
void tickInAPickerOf10000LocalProxies(benchmark::State& state)
{
    GroupsWorld& at = manyProxiesWorld();
    SectionPage page(at);
    page.show();
    const models::ProxyGroup group = at.store->currentOrEmpty().front();
    toolkit::Element* section = page.find([](toolkit::Element& element) {
        return dynamic_cast<const views::profiles::CustomProxyGroupsSection*>(&element.component());
    });
    reactive::spawn(views::profiles::openGroupEditor(*section, at.container, kProfile, group),
                    "bench group editor");
    toolkit::Element* editor = nullptr;
    bench::processEventsUntil([&] {
        page.view.advance(kSectionFrame);
        editor = page.find([](toolkit::Element& element) {
            return dynamic_cast<const views::profiles::GroupEditorView*>(&element.component());
        });
        return editor != nullptr;
    });
    page.rest();
    // The picker gets the editor's container, not the world's, so that both work on the same group
    // state. The reference is used for as long as the picker is open, so the editor has to stay
    // mounted beneath it.
    reactive::Container& scope =
        static_cast<const views::profiles::GroupEditorView&>(editor->component()).container();
    auto shown = toolkit::Navigator::of(*editor)->push(
        std::make_shared<lumiq::PagedSheetRoute>([&scope](toolkit::BuildContext&) {
            return std::make_shared<views::profiles::MemberPickerView>(
                scope, kProfile, views::profiles::MemberHost::groupMembers());
        }));
    reactive::spawn(discard(std::move(shown)), "bench member picker");
    page.rest();
    std::function<void()> tick;
    toolkit::Element* picker = page.find([](toolkit::Element& element) {
        return dynamic_cast<const views::profiles::MemberPickerView*>(&element.component());
    });
    std::function<void(toolkit::Element&)> firstRow = [&](toolkit::Element& element) {
        // The walk keeps the onTap of the first list item that has one; `!tick` stops later items
        // from replacing it. The callback is copied, and the loop calls it directly, without
        // pointer events.
        if (const auto* row = dynamic_cast<const lumiq::DecorationListItem*>(&element.component());
            row && !tick && row->options().onTap)
            tick = row->options().onTap;
        element.visitChildren(firstRow);
    };
    firstRow(*picker);
    for (auto _ : state) {
        // Timed are the callback and the one frame after it. Further frames run in rest() while
        // the timer is paused, so the next tick starts from a still view.
        tick();
        page.view.advance(kSectionFrame);
        state.PauseTiming();
        page.rest();
        state.ResumeTiming();
    }
    page.close();
}
BENCHMARK(tickInAPickerOf10000LocalProxies)->Unit(benchmark::kMillisecond);

// The same fling over bare kit rows of the same names with a checkbox, without the header,
// icons, issues, menus and drag.
void flingBareKitRowsOfTheSameGroups(benchmark::State& state)
{
    // Called for its side effect: GroupsWorld obtains the offscreen application as its first
    // member. The rows take nothing from the store; nameOf() gives them the same names.
    world();
    toolkit::HeadlessView view{kSectionViewSize, kSectionDpr};
    toolkit::ScrollController controller;
    lumiq::LumiqListItems items;
    items.itemCount = kGroups;
    items.itemExtent = 64;
    items.itemBuilder = [](toolkit::BuildContext&, int index) -> ComponentPtr {
        lumiq::ListRowOptions row;
        row.subtitle = std::make_shared<toolkit::Text>(QStringLiteral("Selector"));
        row.trailing = std::make_shared<lumiq::Checkbox>(false, [](bool) {});
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, kGroups),
            std::make_shared<lumiq::ListRow>(
                std::make_shared<toolkit::Text>(QString::fromStdString(nameOf(index))), row));
    };
    toolkit::ScrollViewOptions options;
    options.scrollable.controller = &controller;
    view.setContent(sectionTheme(std::make_shared<toolkit::CustomScrollView>(
        options, std::vector<ComponentPtr>{std::make_shared<lumiq::SliverLumiqList>(items)})));
    view.pump();
    // Settles the list first, as SectionPage::show does, so both flings begin from a still view.
    while (!view.isIdle())
        view.advance(kSectionFrame);
    bench::timeTouchFlings(state, view, controller, QPointF(400, 500), kSectionFrame);
}
BENCHMARK(flingBareKitRowsOfTheSameGroups)->Unit(benchmark::kMillisecond);

} // namespace

PELAXON_GUI_BENCHMARK_MAIN()
