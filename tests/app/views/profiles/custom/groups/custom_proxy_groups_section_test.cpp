/*
 * Drives the proxy groups section through a real widget tree over groups stored in SQLite. A test
 * seeds groups, opens the section, acts through the header, a context menu, a row or a dialog, and
 * then compares either the screen or the stored rows. Loading and writing finish on the database's
 * executor, so results are awaited with processUntil and not expected straight after an action.
 * The helpers find widgets by walking the element tree and call the callbacks they carry, which
 * spares most tests from aiming at positions.
 */
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"

#include "app/database/stores/proxy_groups_dao.h"
#include "app/features/form/custom_issue_views.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"
#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "toolkit/widgets/reorderable_list.h"

#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using test_support::processUntil;
using Names = std::vector<std::string>;

// The page frame's own title, distinct from the titles of the editors that open above it.
const QString kPage = QStringLiteral("Mine");

// The section under a page of its own, over the profile's groups in SQLite.
class CustomProxyGroupsSectionTest : public custom_editor_test::CustomEditorFixture {
protected:
    CustomProxyGroupsSectionTest()
    {
        // Dialogs go through the stage's navigator, so a question asked by the section appears in
        // the same tree the tests search.
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }

    // Settle suits a free database. A test that blocks the worker passes Frame, because settling
    // would wait for the blocked work.
    void open(test_support::AfterTap after = test_support::AfterTap::Settle)
    {
        ui::ScaffoldOptions frame;
        frame.title = kPage;
        frame.body = std::make_shared<CustomProxyGroupsSection>(
            container, CustomProxyGroupsSectionOptions{.profileId = kProfile});
        editor.open(std::make_shared<ui::Scaffold>(std::move(frame)), after);
    }
    void openLoaded()
    {
        open();
        // The first load ends in one of two ways, a row or the empty message. Waiting for either
        // lets the helper serve any seed without hanging on an empty profile.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<ProxyGroupRow>() != nullptr ||
                   editor.shows("Proxy group is empty");
        });
    }
    // Reads the database and not the screen, so it shows what was really written, in stored order.
    [[nodiscard]] std::vector<models::ProxyGroup> stored()
    {
        return query(database::ProxyGroupsDao::byProfileId(kProfile));
    }
    [[nodiscard]] Names storedNames()
    {
        Names names;
        for (const models::ProxyGroup& group : stored())
            names.push_back(group.name);
        return names;
    }
    // The header's actions by tooltip, in their order.
    [[nodiscard]] std::vector<QString> actions()
    {
        std::vector<QString> tips;
        visitHeader([&](toolkit::Element& at) {
            if (const auto* button =
                    dynamic_cast<const lumiq::AppBarActionButton*>(&at.component()))
                tips.push_back(button->data().tooltip.value_or(QString()));
        });
        return tips;
    }
    void visitHeader(const std::function<void(toolkit::Element&)>& each)
    {
        // The assertion returns from this function only. With no header on stage the callback
        // never runs, so actions() gives an empty list and press() fails on its own check.
        toolkit::Element* header = editor.stage.find<lumiq::ListHeader>();
        ASSERT_NE(header, nullptr);
        visitUnder(*header, each);
    }
    void press(const QString& tooltip)
    {
        // The button's data is copied out and called after the walk, so a rebuild set off by the
        // press cannot change the tree while it is being visited.
        std::optional<lumiq::IconButtonData> data;
        visitHeader([&](toolkit::Element& at) {
            if (const auto* button =
                    dynamic_cast<const lumiq::AppBarActionButton*>(&at.component());
                button && button->data().tooltip == tooltip)
                data = button->data();
        });
        ASSERT_TRUE(data && data->onPressed) << tooltip.toStdString();
        (*data->onPressed)();
        editor.stage.tester.pumpAndSettle();
    }
    // Chooses the entry of the row's context menu.
    void choose(const std::string& group, const QString& entry)
    {
        std::function<void()> chosen;
        visit([&](toolkit::Element& at) {
            const auto* region = dynamic_cast<const lumiq::ContextMenuRegion*>(&at.component());
            // The first region that yields the entry wins; later ones are skipped.
            if (!region || chosen)
                return;
            bool ofGroup = false;
            // A menu region does not name its group, so it is matched through the row found
            // beneath it.
            visitUnder(at, [&](toolkit::Element& below) {
                if (const auto* row = dynamic_cast<const ProxyGroupRow*>(&below.component()))
                    ofGroup = ofGroup || row->options().group.name == group;
            });
            if (!ofGroup)
                return;
            for (const lumiq::PopupMenuItemPtr& item : region->items())
                if (item->label == entry)
                    chosen = item->onTap;
        });
        // Fails with the group and entry named when the row is not on stage, the menu lacks the
        // entry or the entry has no action.
        ASSERT_TRUE(chosen) << group << " " << entry.toStdString();
        chosen();
        editor.stage.tester.pumpAndSettle();
    }
    // Needs the reorderable list on stage, so call it after openLoaded() with groups seeded.
    [[nodiscard]] const toolkit::ReorderableListOptions& list()
    {
        return static_cast<const toolkit::SliverReorderableList&>(
                   editor.stage.find<toolkit::SliverReorderableList>()->component())
            .options();
    }
    // The section's own scope, inside the page frame's.
    [[nodiscard]] bool sortMode()
    {
        toolkit::Element* section = editor.stage.find<CustomProxyGroupsSection>();
        toolkit::Element* scope =
            section ? editor.stage.find<lumiq::SortModeScope>(
                          [](const lumiq::SortModeScope&) { return true; }, section)
                    : nullptr;
        // This is false as well when the section is gone, so a test expecting false also checks
        // that the section is still there.
        return scope && static_cast<const lumiq::SortModeScope&>(scope->component()).sortMode();
    }
    void waitForDialog()
    {
        // The dialog is recognised by its Cancel button, which this page does not show otherwise.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.shows("Cancel");
        });
    }
    void visit(const std::function<void(toolkit::Element&)>& each)
    {
        // The walk starts at the navigator, so it covers the pages and the dialogs above them
        // alike.
        auto* root = dynamic_cast<toolkit::Element*>(editor.stage.navigatorKey.currentContext());
        ASSERT_NE(root, nullptr);
        visitUnder(*root, each);
    }
    static void visitUnder(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
    {
        // A parent is handed over before its children, and the starting element itself is not
        // handed over at all.
        at.visitChildren([&](toolkit::Element& child) {
            each(child);
            visitUnder(child, each);
        });
    }

    // Belongs to the derived class, so the stage is torn down before the base fixture whose
    // container and database its widgets use.
    features::form::testing::CollectionEditorStage editor;
};

TEST_F(CustomProxyGroupsSectionTest, TheSortToggleNeedsTwoGroupsAndSelectAllTwiceClears)
{
    seed({proxyGroup(1, "A", {"DIRECT"})});
    openLoaded();
    EXPECT_EQ(actions(), (std::vector<QString>{"Add"})) << "one group: nothing to sort";

    // Written through the store provider and not seeded, so the section already on screen has to
    // notice the second group by itself.
    ASSERT_TRUE(container.read(providers::proxyGroupsStoreProvider(kProfile))
                    ->put(proxyGroup(2, "B", {"DIRECT"})));
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return actions() == std::vector<QString>{"Sort", "Add"};
    });

    // Selecting a row swaps the header's actions for those that work on a selection.
    editor.toggle("A");
    EXPECT_EQ(actions(), (std::vector<QString>{"Delete", "Select all"}));
    // The first press selects both groups; the second finds everything selected and clears it,
    // which brings Sort and Add back.
    press("Select all");
    press("Select all");
    EXPECT_EQ(actions(), (std::vector<QString>{"Sort", "Add"})) << "the second one cleared";
    EXPECT_TRUE(editor.stage.view.isIdle()) << "at rest";
}

TEST_F(CustomProxyGroupsSectionTest, ACopyTakesTheNextFreeNumberAndGoesUnderItsSource)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "A-01", {"DIRECT"}),
          proxyGroup(3, "A-02", {"DIRECT"}), proxyGroup(4, "Auto-1", {"DIRECT"})});
    openLoaded();
    choose("A", "Copy");
    // 01 and 02 are taken, so the copy becomes A-03. It stands directly after A and not after the
    // other numbered names.
    processUntil([&] { return storedNames() == Names{"A", "A-03", "A-01", "A-02", "Auto-1"}; });
    // The single-digit tail is kept as part of the name, so the copy is Auto-1-01 and not a higher
    // number after Auto.
    choose("Auto-1", "Copy");
    processUntil(
        [&] { return storedNames() == Names{"A", "A-03", "A-01", "A-02", "Auto-1", "Auto-1-01"}; });
    // Index 1 is A-03, the copy placed after its source.
    EXPECT_EQ(stored()[1].proxies, (std::vector<std::string>{"DIRECT"})) << "a copy of A";
}

TEST_F(CustomProxyGroupsSectionTest, MovingTheFirstToTheEndRekeysOnlyIt)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"DIRECT"}),
          proxyGroup(3, "C", {"DIRECT"})});
    openLoaded();
    // Order keys by group id, kept from before the move, because positions change and ids do not.
    std::map<std::int64_t, std::string> before;
    for (const models::ProxyGroup& group : stored())
        before[group.id] = *group.order;

    // The target index counts places after the moved row is taken out: of three rows, 2 is the
    // last place. Counted before removal it would have put A between B and C.
    list().onReorder(0, 2);
    processUntil([&] { return storedNames() == Names{"B", "C", "A"}; });
    const std::vector<models::ProxyGroup> after = stored();
    // A gets a new key above C's while B and C keep theirs, so a move writes one group and not the
    // whole list.
    EXPECT_GT(*after[2].order, before[3]);
    EXPECT_EQ(*after[0].order, before[2]);
    EXPECT_EQ(*after[1].order, before[3]);
}

TEST_F(CustomProxyGroupsSectionTest, TheEmptyStateWaitsForTheFirstLoad)
{
    // Nothing watches the groups yet, so the section's watch opens their store behind the
    // work that holds the database.
    std::promise<void> release;
    // The job occupies the database's worker until release is set. share() makes the captured
    // future copyable along with the callable.
    auto busy =
        executor.run([gate = release.get_future().share()](database::Connection&) { gate.wait(); });
    open(test_support::AfterTap::Frame);
    EXPECT_FALSE(editor.shows("Proxy group is empty")) << "still loading";
    // Frees the worker, so the section's queued load can run and the empty message becomes true.
    release.set_value();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Proxy group is empty");
    });
    // Collects the blocking job before the test ends, so it does not outlive the promise it waits
    // on.
    test_support::resultOf(std::move(busy));
}

TEST_F(CustomProxyGroupsSectionTest,
       DeletingTwoNamesOnlyTheOneAThirdGroupListsAndClearsTheSelection)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"DIRECT"}),
          proxyGroup(3, "C", {"B"})});
    openLoaded();
    editor.toggle("A");
    editor.toggle("B");
    press("Delete");
    waitForDialog();
    // C lists B, and C stays, so B is the one named. Nobody lists A, so the question does not
    // mention it.
    EXPECT_TRUE(editor.shows(QString::fromStdString(messages().proxyGroupInUse("B"))));
    editor.tap("Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return storedNames() == Names{"C"};
    });
    // One group is left, so Sort is absent too; a selection still held would show Delete here.
    EXPECT_EQ(actions(), (std::vector<QString>{"Add"})) << "nothing selected any more";
}

TEST_F(CustomProxyGroupsSectionTest, TheRowQuestionIsPlainWhenOnlyAGroupGoingTooListsIt)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"A"})});
    openLoaded();
    editor.toggle("A");
    editor.toggle("B");
    press("Delete");
    waitForDialog();
    // B lists A, but B is being deleted as well, so no remaining group would lose a member and no
    // group is named as in use.
    EXPECT_TRUE(editor.shows("Are you sure you want to delete the selected Proxy group?"));
    editor.tap("Cancel");
    EXPECT_EQ(storedNames(), (Names{"A", "B"}));
}

TEST_F(CustomProxyGroupsSectionTest, AnAnswerAfterTheSectionClosedDeletesNothing)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"DIRECT"})});
    openLoaded();
    choose("A", "Delete");
    waitForDialog();
    EXPECT_TRUE(editor.shows("Are you sure you want to delete this proxy group?"));
    // History holds the home page at 0, the section's page at 1 and the dialog above them.
    // Removing index 1 closes the section while its question stays open.
    editor.navigator().removeRoute(*editor.navigator().history()[1]);
    editor.stage.tester.pumpAndSettle();
    // Makes sure the section is really gone, otherwise the answer below would be an ordinary
    // delete.
    ASSERT_EQ(editor.stage.find<CustomProxyGroupsSection>(), nullptr);
    editor.tap("Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !editor.shows("Cancel");
    });
    // Both groups are still stored: the answer came, but the section that asked was no longer
    // there to act on it.
    EXPECT_EQ(storedNames(), (Names{"A", "B"}));
}

TEST_F(CustomProxyGroupsSectionTest, BackEndsTheSelectionAndTheSortModeBeforeLeaving)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"DIRECT"})});
    openLoaded();
    press("Sort");
    EXPECT_TRUE(sortMode());
    // Each back undoes one level: first the sort mode, later the selection, and only with neither
    // active does it close the page.
    editor.back();
    EXPECT_FALSE(sortMode());
    ASSERT_NE(editor.stage.find<CustomProxyGroupsSection>(), nullptr);

    editor.toggle("A");
    editor.back();
    EXPECT_EQ(actions(), (std::vector<QString>{"Sort", "Add"}));
    ASSERT_NE(editor.stage.find<CustomProxyGroupsSection>(), nullptr);
    // Nothing is left to end, so this one leaves the section.
    editor.back();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<CustomProxyGroupsSection>() == nullptr;
    });
}

TEST_F(CustomProxyGroupsSectionTest, ATapOpensTheGroupOrSelectsWhileSelectingAndAddOpensANewOne)
{
    // No proxy or group is called Nope, which gives B an issue to flag while A has none.
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"Nope"})});
    openLoaded();
    editor.tap("A");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Edit proxy group");
    });
    editor.back();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !editor.shows("Edit proxy group");
    });
    press("Add");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Add proxy group");
    });
    editor.back();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return !editor.shows("Add proxy group");
    });

    editor.toggle("B");
    // With B selected, the same tap that opened A's editor above now only extends the selection.
    editor.tap("A");
    EXPECT_FALSE(editor.shows("Edit proxy group"));
    EXPECT_EQ(actions(), (std::vector<QString>{"Delete", "Select all"}));

    std::vector<std::string> flagged;
    visit([&](toolkit::Element& at) {
        // The button does not know its group, so the loop climbs through the parents to the
        // nearest group row and takes the name from there.
        if (dynamic_cast<const features::form::CustomIssueButton*>(&at.component()))
            for (toolkit::Element* up = &at; up; up = up->parent())
                if (const auto* row = dynamic_cast<const ProxyGroupRow*>(&up->component())) {
                    flagged.push_back(row->options().group.name);
                    break;
                }
    });
    EXPECT_EQ(flagged, (std::vector<std::string>{"B"})) << "an unknown member";
}

} // namespace
} // namespace views::profiles
