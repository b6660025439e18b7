/*
 * Checks the members section of the group editor and its patterns-only form for a proxy provider.
 * Rows are reordered, removed or dragged on the stage, and each test then compares the edited
 * value with the rows on display. A group's edits land in the editor's container, a provider's in
 * a container the test creates. Removal is animated, so stored value and visible rows can differ
 * until the stage settles.
 */
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/views/profiles/custom/members/member_picker_view.h"
#include "app/views/profiles/custom/members/members_sliver.h"
#include "tests/app/views/profiles/custom/members/group_members_stage.h"

#include "toolkit/widgets/reorderable_list.h"

#include <chrono>

namespace views::profiles {
namespace {

using custom_editor_test::proxyGroup;
using models::ProxyGroup;
using Names = std::vector<std::string>;
using Titles = std::vector<QString>;

class MembersSliverTest : public testing::GroupMembersFixture {
protected:
    // Drops the member at `from` at `to`, counted among the members as the list counts them.
    void move(int from, int to)
    {
        // Looks for the list below the members section, so another reorderable list on the page
        // cannot be picked up.
        toolkit::Element* list = editor.stage.find<toolkit::SliverReorderableList>(
            [](const toolkit::SliverReorderableList&) { return true; },
            editor.stage.find<MembersSliver>());
        ASSERT_NE(list, nullptr);
        // Calls the reorder callback directly, without a gesture. The list's own indexes are one
        // higher than the member indexes, so move(1, 2) reports 2 and 3.
        static_cast<const toolkit::SliverReorderableList&>(list->component())
            .options()
            .onReorder(from + 1, to + 1);
        editor.stage.tester.pumpAndSettle();
    }
    // Taps the row's remove button without pumping, which lets a test look at the row halfway
    // through its exit. Callers settle the stage themselves.
    void remove(const QString& title)
    {
        toolkit::Element* row = rowElement(title);
        ASSERT_NE(row, nullptr) << title.toStdString();
        // The row's entry button that does not add is the one that removes.
        toolkit::Element* button = editor.stage.find<features::form::EntryButton>(
            [](const features::form::EntryButton& entry) { return !entry.add(); }, row);
        ASSERT_NE(button, nullptr);
        editor.stage.view.tap(features::form::testing::FormStage::boxOf(*button).center());
    }
};

TEST_F(MembersSliverTest, AProviderStandsBeforeItsProxyAndMovingItLastWritesNoPosition)
{
    ProxyGroup group = proxyGroup(1, "Main", {"A", "B"});
    group.use = Names{"P"};
    // One proxy stands before P, hence the order A, P, B in the rows.
    group.usePosition = records::OrderedMap<std::string, std::int64_t>{{"P", 1}};
    seed({group}, {{1, "A"}, {2, "B"}});
    openGroup(group);
    EXPECT_EQ(titles(), (Titles{"A", "P", "B"}));

    // P goes from index 1 to index 2, behind both proxies. That is where a provider without a
    // position stands, so the stored 1 is dropped.
    move(1, 2);
    EXPECT_EQ(titles(), (Titles{"A", "B", "P"}));
    EXPECT_EQ(edited().use, Names{"P"});
    EXPECT_EQ(edited().usePosition, std::nullopt);
    EXPECT_EQ(edited().proxies, (Names{"A", "B"})) << "the proxies were not rewritten";
}

TEST_F(MembersSliverTest, AFilterMovedAboveAProxyStoresALayoutAndRemovingOnePatternKeepsTheOther)
{
    ProxyGroup group = proxyGroup(1, "Main", {"A"});
    group.filter = "a`b";
    seed({group}, {{1, "A"}});
    openGroup(group);
    ASSERT_EQ(titles(), (Titles{"A", "a", "b"})) << "one row per pattern";

    // Pattern a moves above A, giving a, A, b. Filters now come before proxies, which needs a
    // layout to be remembered.
    move(1, 0);
    ASSERT_TRUE(edited().memberLayout);
    EXPECT_EQ(edited().memberLayout->front(), "filter");
    move(0, 1);
    EXPECT_EQ(edited().memberLayout, std::nullopt) << "back in the kinds' own order";

    // The field is one string, so removing a row has to rewrite it from the remaining patterns.
    remove("a");
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(edited().filter, "b");
    EXPECT_EQ(titles(), (Titles{"A", "b"}));
}

TEST_F(MembersSliverTest, ChipsTellWhatAMemberIsAndAnUnknownOneIsMarked)
{
    ProxyGroup fast = proxyGroup(2, "Fast", {"DIRECT"});
    fast.type = models::GroupType::URLTest;
    ProxyGroup group = proxyGroup(1, "Main", {"REJECT", "Fast", "A", "Gone"});
    group.use = Names{"Nowhere"};
    group.excludeFilter = "x";
    // Fast and A are known to the profile, while Gone and Nowhere are named in the group alone.
    // Those two must show a warning.
    seed({group, fast}, {{1, "A"}});
    openGroup(group);

    std::map<QString, std::optional<QString>> chips;
    for (const MemberRow* row : rows())
        chips[row->options().title] = row->options().chipLabel;
    EXPECT_EQ(chips["REJECT"], QString("Basic strategies"));
    EXPECT_EQ(chips["Fast"], QString("url-test")) << "a group reads as its type";
    EXPECT_EQ(chips["A"], QString("ss"));
    // Nothing known matches the name, so there is no kind or type to put on a chip. An unknown
    // provider still gets its kind as a label.
    EXPECT_EQ(chips["Gone"], std::nullopt);
    EXPECT_EQ(chips["Nowhere"], QString("Proxy providers"));
    EXPECT_EQ(chips["x"], QString("Exclude filter"));

    EXPECT_NE(editor.stage.find<features::form::InfoMessageButton>(
                  [&](const features::form::InfoMessageButton& tip) {
                      return tip.message() ==
                             QString::fromStdString(messages().invalidProxy("Gone"));
                  },
                  rowElement("Gone")),
              nullptr);
    EXPECT_NE(
        editor.stage.find<features::form::InfoMessageButton>(
            [](const features::form::InfoMessageButton&) { return true; }, rowElement("Nowhere")),
        nullptr)
        << "a provider the profile does not know";
    // The counterpart to the two checks above: a known proxy carries no message button.
    EXPECT_EQ(editor.stage.find<features::form::InfoMessageButton>(
                  [](const features::form::InfoMessageButton&) { return true; }, rowElement("A")),
              nullptr);
}

TEST_F(MembersSliverTest, RemovingTheLastProxyLeavesTheFieldAbsentAndARowBackWhileLeavingStays)
{
    ProxyGroup group = proxyGroup(1, "Main", {"A"});
    group.filter = "f";
    seed({group}, {{1, "A"}});
    openGroup(group);

    remove("A");
    // Advances a short, fixed time instead of settling, which would run the exit to its end and
    // take the row away.
    editor.stage.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(edited().proxies, std::nullopt) << "absent, not empty";
    EXPECT_EQ(titles(), (Titles{"A", "f"})) << "still folding away";
    // Puts A back from outside while its row is still leaving. The row must return to normal and
    // appear once, neither doubled nor removed when the old transition would have ended.
    edit([](ProxyGroup& next) { next.proxies = Names{"A"}; });
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(titles(), (Titles{"A", "f"})) << "it came back before it had left";

    remove("f");
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(titles(), (Titles{"A"}));
    EXPECT_EQ(edited().filter, std::nullopt);
    EXPECT_TRUE(editor.stage.view.isIdle()) << "the transitions have ended";
}

TEST_F(MembersSliverTest, AMemberDraggedByItsHandleMovesWithTheDrop)
{
    seed({proxyGroup(1, "Main", {"A", "B", "C"})}, {{1, "A"}, {2, "B"}, {3, "C"}});
    openGroup(proxyGroup(1, "Main", {"A", "B", "C"}));
    // Both boxes are measured before the drag starts, because rows shift once it is under way.
    const QRectF first = features::form::testing::FormStage::boxOf(*rowElement("A"));
    const QRectF last = features::form::testing::FormStage::boxOf(*rowElement("C"));
    toolkit::HeadlessView& view = editor.stage.view;
    // A point 20 units in from the row's right edge, at mid-height, is taken to lie on the handle.
    const QPointF handle(first.right() - 20, first.center().y());
    view.pointerDown(handle);
    for (int step = 1; step <= 10; ++step) {
        // Moves down in ten equal parts with 16 ms between them, so the list can follow as in a
        // real drag. The last step ends exactly at the bottom of C.
        view.pointerMove(handle + QPointF(0, (last.bottom() - first.center().y()) * step / 10));
        view.advance(std::chrono::milliseconds(16));
    }
    view.pointerUp(QPointF(handle.x(), last.bottom()));
    editor.stage.tester.pumpAndSettle();
    // A dropped below C comes last, and the other two keep their order.
    EXPECT_EQ(edited().proxies, (Names{"B", "C", "A"}));
    EXPECT_TRUE(view.isIdle());
}

TEST_F(MembersSliverTest, AProvidersFiltersAreEditedAsPatternsOnly)
{
    usePresets({{"Japan", "jp"}});
    models::ProxyProviderOptions options;
    options.filter = "hk`tw";
    // A child container that overrides the options provider. Edits stay in sheet, which is why the
    // results are read from there and not from the fixture's container.
    reactive::Container sheet(container,
                              {providers::proxyProviderOptionsProvider.overrideWithValue(options)});
    features::form::FormPageOptions page;
    page.title = QStringLiteral("Provider");
    page.sliver = proxyProviderFiltersSliver(sheet);
    editor.open(std::make_shared<features::form::FormPage>(std::move(page)));
    EXPECT_TRUE(editor.shows("Filters"));
    // Title and chip are matched together, so the row is known to be a filter pattern and not
    // something else called tw.
    EXPECT_NE(editor.stage.find<MemberRow>([](const MemberRow& at) {
        return at.options().title == "tw" && at.options().chipLabel == QString("Filters");
    }),
              nullptr);

    toolkit::Element* row = editor.stage.find<MemberRow>(
        [](const MemberRow& at) { return at.options().title == "hk"; });
    ASSERT_NE(row, nullptr);
    toolkit::Element* remove = editor.stage.find<features::form::EntryButton>(
        [](const features::form::EntryButton& entry) { return !entry.add(); }, row);
    ASSERT_NE(remove, nullptr);
    editor.stage.view.tap(features::form::testing::FormStage::boxOf(*remove).center());
    editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(sheet.read(providers::proxyProviderOptionsProvider).filter, "tw");

    editor.tap("Add filters");
    // The picker opens over the page, so pump until its view exists before looking inside it.
    test_support::processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<MemberPickerView>() != nullptr;
    });
    EXPECT_FALSE(editor.shows("Basic strategies")) << "patterns only";
    // Picks the topmost Japan, in the filters section. Its pattern is joined after the remaining
    // one, giving tw and then jp.
    tapIn(*editor.stage.find<MemberPickerView>(), "Japan");
    EXPECT_EQ(sheet.read(providers::proxyProviderOptionsProvider).filter, "tw`jp");
    editor.back();
    editor.stage.tester.pumpAndSettle();
    EXPECT_TRUE(editor.stage.view.isIdle());
}

} // namespace
} // namespace views::profiles
