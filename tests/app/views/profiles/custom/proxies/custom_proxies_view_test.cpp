/*
 * Drives the custom proxies page on a staged editor over a real query path to the database,
 * checking reordering, search, selection, deletion, validation tips and what leaving the page sets
 * off. A test seeds groups and proxies, opens the page, acts through the stage or straight through
 * the page's options, then reads back the database or the element tree. Seeding has to come first,
 * because opening waits for a list of proxies that is not empty. Stores and verdicts arrive
 * asynchronously, so their effects are awaited with processUntil before anything is compared.
 */
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"

#include "app/database/stores/custom_proxies.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/list_editor_page.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/editor_holders.h"
#include "app/providers/global_state.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/views/profiles/custom/proxies/custom_proxy_row.h"
#include "lumiq_ui/lists/sortable.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"
#include "tests/support/providers/recording_ports.h"

#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using core::CoreMethod;
using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using records::Json;
using test_support::processUntil;
using Names = std::vector<std::string>;
using Page = features::form::ListEditorPage<models::CustomProxy, std::int64_t>;
using PageState = features::form::ListEditorPageState<models::CustomProxy, std::int64_t>;

const QString kProxies = QStringLiteral("Proxies");

// The page over a custom profile that is current, its proxies in the database, a core that
// accepts every definition unless told otherwise, and an applier that records.
class CustomProxiesViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    CustomProxiesViewTest()
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
        // An empty array is a verdict without refusals; a refusal is an entry carrying an index
        // and a message.
        core.answers[CoreMethod::ProxyValidate] = Json::array();
        global.setContainer(container);
        // The provider below receives a raw pointer into this optional, so the action must not be
        // reset or emplaced again while the container may still use it.
        action.emplace(container, providers::QueltProvidersActionPorts{
                                      feeds.queltProviders(), applier, global, folder.path()});
        container.notifier(providers::screenActionsProvider)
            ->setState({.queltProviders = &*action});
    }

    // The profile with its groups, and the proxies keyed in list order as the page stores them.
    void seedKeyed(const std::vector<models::ProxyGroup>& groups,
                   const std::vector<std::pair<std::int64_t, std::string>>& proxies)
    {
        seed(groups);
        // The provider is listened to, and has to deliver its first data, before the rows are put
        // through the feed.
        watchers.push_back(
            container.listen(providers::customProxiesProvider, [](const auto*, const auto&) {}));
        processUntil([&] { return container.read(providers::customProxiesProvider).data(); });
        std::vector<models::CustomProxy> list;
        for (const auto& [id, name] : proxies)
            list.push_back(models::CustomProxy::create({{"name", name}, {"type", "ss"}}, id));
        feeds.customProxies().putAll(list);
        // The wait compares just the number of rows, so it says that they have arrived and nothing
        // about their order.
        processUntil(
            [&] { return query(database::CustomProxiesDao::all()).size() == list.size(); });
    }
    void open()
    {
        container.notifier(providers::currentProfileIdProvider)->setState(kProfile);
        editor.open(std::make_shared<CustomProxiesView>(
            container,
            [](features::form::QuickEditorRequest) -> toolkit::ComponentPtr { return nullptr; }));
        // Waits for the page element and for loaded proxies. With nothing seeded the second half
        // cannot become true, so tests of this fixture store at least one proxy.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<Page>() != nullptr && !stored().empty();
        });
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] std::vector<models::CustomProxy> stored()
    {
        return feeds.customProxies().currentOrEmpty();
    }
    [[nodiscard]] Names storedNames()
    {
        // Names come in the order the database returns them, which is how the tests observe a
        // reorder. The stored() helper reads the feed instead.
        Names names;
        for (const models::CustomProxy& proxy : query(database::CustomProxiesDao::all()))
            names.push_back(proxy.name());
        return names;
    }
    [[nodiscard]] const features::form::ListEditorPageOptions<models::CustomProxy, std::int64_t>&
    page()
    {
        // The result of find is dereferenced unchecked, so the page has to be mounted when this is
        // called.
        return static_cast<const Page&>(editor.stage.find<Page>()->component()).options();
    }
    [[nodiscard]] std::set<std::int64_t> selected()
    {
        // The selection lives in the page's state, not in its options, hence the way through the
        // stateful element.
        auto* element = dynamic_cast<toolkit::StatefulElement*>(editor.stage.find<Page>());
        return static_cast<PageState&>(element->state()).selectedKeys();
    }
    void search(const QString& text)
    {
        const ui::ScaffoldOptions* frame = editor.frame(kProxies);
        // A failed ASSERT returns from this helper alone; the calling test runs on.
        ASSERT_TRUE(frame && frame->searchState);
        frame->searchState->onSearch(text);
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] std::size_t dragHandles()
    {
        // Walks the whole tree under the navigator and counts the drag listeners that are enabled.
        // A row whose listener is present but disabled adds nothing, so 0 means that no row can be
        // dragged.
        std::size_t count = 0;
        auto* root = dynamic_cast<toolkit::Element*>(editor.stage.navigatorKey.currentContext());
        std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& at) {
            if (const auto* listener =
                    dynamic_cast<const lumiq::ReorderDragStartListener*>(&at.component());
                listener && listener->enabled())
                ++count;
            at.visitChildren(visit);
        };
        visit(*root);
        return count;
    }
    void leave()
    {
        editor.back();
        // The page must be gone before the last settling pass, so that work begun by its removal
        // gets a turn as well.
        processUntil([&] { return editor.stage.find<CustomProxiesView>() == nullptr; });
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return true;
        });
    }

    // The action is constructed over these two members. Members are destroyed in reverse order of
    // declaration, so both outlive it.
    providers_test::RecordingApplier applier;
    providers::GlobalState global{dialogs};
    std::optional<providers::QueltProvidersAction> action;
    // Last, so that it goes first: the page asks the action to apply again as it goes.
    features::form::testing::CollectionEditorStage editor;
};

// The second index is the position after the move: from A, B, C, onReorder(2, 0) gives C, A, B,
// and from there onReorder(0, 2) gives A, B, C, not A, C, B.
TEST_F(CustomProxiesViewTest, MovingToTheTopOrTheEndStoresAKeyOutsideTheFormerEnds)
{
    seedKeyed({}, {{1, "A"}, {2, "B"}, {3, "C"}});
    open();
    // Queries the database afresh on each call, so a key read before a move can be compared with
    // one read after it.
    const auto keyOf = [&](std::int64_t id) {
        for (const models::CustomProxy& proxy : query(database::CustomProxiesDao::all()))
            if (proxy.id == id)
                return *proxy.order;
        return std::string();
    };
    // Taken before the move, so that C's new key is measured against the key that used to be the
    // lowest.
    const std::string first = keyOf(1);

    page().onReorder(2, 0);
    processUntil([&] { return storedNames() == Names{"C", "A", "B"}; });
    EXPECT_LT(keyOf(3), first);

    page().onReorder(0, 2);
    processUntil([&] { return storedNames() == Names{"A", "B", "C"}; });
    EXPECT_GT(keyOf(3), keyOf(2));
    EXPECT_GT(keyOf(2), keyOf(1));
}

TEST_F(CustomProxiesViewTest, SelectAllUnderASearchDeletesOnlyTheShownAndNamesTheProfileUsingThem)
{
    seedKeyed({proxyGroup(1, "Main", {"hk-1", "DIRECT"})}, {{1, "hk-1"}, {2, "hk-2"}, {3, "jp-1"}});
    open();
    EXPECT_EQ(dragHandles(), 3u);
    // Selected before the search hides it. Select all under "hk" then has to replace this
    // selection, leaving ids 1 and 2 without 3.
    editor.toggle("jp-1");
    search("hk");
    EXPECT_EQ(dragHandles(), 0u) << "no reorder under a search";
    editor.press(kProxies, "Select all");
    EXPECT_EQ(selected(), (std::set<std::int64_t>{1, 2})) << "exactly the shown ones";

    // jp-1 has no row to toggle under "hk", so the search is lifted for a moment. The selection is
    // then 1, 2 and 3, with 3 hidden again when Delete is pressed.
    search("");
    editor.toggle("jp-1");
    search("hk");
    editor.press(kProxies, "Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Cancel");
    });
    // The question lists both proxies about to go, although the group names just hk-1; the
    // selected but hidden jp-1 is left out.
    EXPECT_TRUE(editor.shows("hk-1, hk-2 is still used by Mine, which will not work properly "
                             "once it is deleted. Are you sure you want to delete it?"));
    editor.tap("Delete");
    processUntil([&] { return storedNames() == Names{"jp-1"}; });
    EXPECT_EQ(selected(), std::set<std::int64_t>{3}) << "the hidden one stays selected";
}

TEST_F(CustomProxiesViewTest, BackWithASelectionClearsItAndKeepsThePage)
{
    seedKeyed({}, {{1, "A"}, {2, ""}});
    open();
    EXPECT_TRUE(editor.shows("-")) << "an empty name";
    editor.toggle("A");
    ASSERT_EQ(selected(), std::set<std::int64_t>{1});
    // The first back is spent on the selection, so the page is still mounted afterwards.
    editor.back();
    EXPECT_EQ(selected(), std::set<std::int64_t>{});
    EXPECT_NE(editor.stage.find<CustomProxiesView>(), nullptr);
}

TEST_F(CustomProxiesViewTest, ARefusedProxyShowsItsTipAndOnlyItsRowFollowsTheVerdict)
{
    // Without a prepared answer the request stays pending, which lets the test look at the rows
    // before the verdict and complete it by hand.
    core.answers.erase(CoreMethod::ProxyValidate);
    seedKeyed({}, {{1, "A"}, {2, "B"}});
    open();
    const auto rowOf = [&](std::int64_t id) {
        return editor.stage.find<CustomProxyRow>(
            [id](const CustomProxyRow& row) { return row.options().proxy.id == id; });
    };
    // The component's address serves as its identity: if the row were built again, its element
    // would hold another component.
    const toolkit::Component* before = &rowOf(1)->component();
    // The index counts from 0 in the list sent to the core, so 1 means the second proxy, B with id
    // 2.
    core.waiting(CoreMethod::ProxyValidate)
        .reply.complete(Json::array({{{"index", 1}, {"message", "B lacks a cipher"}}}));
    // Passing the row as the second argument confines the search to it, so a tip on another row
    // does not count.
    const auto tipOn = [&](std::int64_t id) {
        return editor.stage.find<features::form::InfoMessageButton>(
                   [](const features::form::InfoMessageButton&) { return true; }, rowOf(id)) !=
               nullptr;
    };
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return tipOn(2);
    });
    EXPECT_TRUE(static_cast<const features::form::InfoMessageButton&>(
                    editor.stage.find<features::form::InfoMessageButton>()->component())
                    .message()
                    .contains("B lacks a cipher"));
    EXPECT_FALSE(tipOn(1));
    EXPECT_EQ(&rowOf(1)->component(), before) << "the accepted row is not built again";
}

// One way of leaving the page: the names the group holds, whether B is first moved above A, and
// how many applies should be scheduled afterwards.
struct LeaveCase {
    const char* name;
    Names members;
    bool reorder;
    std::size_t applies;
};

class LeavingCustomProxies : public CustomProxiesViewTest,
                             public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingCustomProxies, AppliesTheCurrentProfileOnlyAfterAChangeToAProxyItNames)
{
    const LeaveCase& c = GetParam();
    seedKeyed({proxyGroup(1, "Main", c.members)}, {{1, "A"}, {2, "B"}});
    open();
    if (c.reorder) {
        page().onReorder(1, 0);
        // The new order has to be in the database before the page is left, so that the change is
        // complete when it goes.
        processUntil([&] { return storedNames() == Names{"B", "A"}; });
    }
    leave();
    // The database runs one job at a time: once a later read is back, the groups are read too.
    (void)query(database::CustomProxiesDao::all());
    // A case that expects 0 meets this condition after a single drain. The read above is therefore
    // what gives an unwanted apply time to show up.
    processUntil([&] {
        providers_test::drainMicrotasks();
        return applier.scheduled.size() >= c.applies;
    });
    // Comparing whole vectors checks the count and the kind together: one apply too many fails
    // just as a forced one does.
    EXPECT_EQ(applier.scheduled, std::vector<providers::Force>(c.applies, providers::Force::No));
}

// The first two cases differ only in whether the group names the moved B; the first and the last
// differ only in whether anything moved.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingCustomProxies,
                         ::testing::Values(LeaveCase{"ReorderedAndNamed", {"B", "DIRECT"}, true, 1},
                                           LeaveCase{"ReorderedButNotNamed", {"DIRECT"}, true, 0},
                                           LeaveCase{"Unchanged", {"B", "DIRECT"}, false, 0}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) {
                             // GoogleTest makes this part of the test's name, so it must be unique
                             // and consist of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(CustomProxiesViewTest, TwoThousandProxiesBuildOnlyTheRowsInView)
{
    std::vector<std::pair<std::int64_t, std::string>> many;
    for (int i = 1; i <= 2000; ++i)
        many.emplace_back(i, "node-" + std::to_string(i));
    seedKeyed({}, many);
    open();
    std::size_t rows = 0;
    auto* root = dynamic_cast<toolkit::Element*>(editor.stage.navigatorKey.currentContext());
    std::function<void(toolkit::Element&)> visit = [&](toolkit::Element& at) {
        if (dynamic_cast<const CustomProxyRow*>(&at.component()))
            ++rows;
        at.visitChildren(visit);
    };
    visit(*root);
    // The lower bound keeps an empty list from passing. The upper one is loose on purpose of row
    // height, yet far below 2000.
    EXPECT_GT(rows, 5u);
    EXPECT_LT(rows, 40u);
    search("node-1999");
    // node-1 is contained in node-1999, so both expectations hold together only because shows does
    // not accept a part of a longer text.
    EXPECT_TRUE(editor.shows("node-1999"));
    EXPECT_FALSE(editor.shows("node-1"));
}

} // namespace
} // namespace views::profiles
