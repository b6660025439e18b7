/*
 * Runs the list editor page on a headless stage and checks how search, selection, deletion,
 * sorting and row building affect each other. A stage fixture opens the page over a list held in a
 * reactive container; its callbacks either write back to that holder or record what they were
 * told. Tests act through the page's buttons and rows or change the holder directly, then pump
 * until the page settles, since the page shows a change only after that. Ids identify rows, so a
 * rule can move or change its text and still be the same row.
 */
#include "app/features/form/list_editor_page.h"

#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/popup/context_menu_region.h"

#include "reactive/container.h"
#include "reactive/notifier.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace features::form {
namespace {

using testing::CollectionEditorStage;

const QString kRules = QStringLiteral("Rules");

struct Rule {
    // The id is the row's key, while the equality below covers both fields, so a renamed rule
    // differs from its old value under the same id.
    int id = 0;
    std::string text;
    bool operator==(const Rule&) const = default;
};

class RulesHolder final : public reactive::Notifier<std::vector<Rule>> {
protected:
    std::vector<Rule> build(reactive::Ref&) override
    {
        return {{1, "apple"}, {2, "apricot"}, {3, "banana"}};
    }
};
const reactive::NotifierProvider<RulesHolder> rulesProvider(reactive::Lifetime::Kept);

// A list kept shared, as the stores keep theirs.
using SharedRules = std::shared_ptr<const std::vector<Rule>>;
// The state is a pointer to a constant list, so a change means putting a whole new list in place
// rather than editing the current one.
class SharedRulesHolder final : public reactive::Notifier<SharedRules> {
protected:
    SharedRules build(reactive::Ref&) override
    {
        return std::make_shared<const std::vector<Rule>>(std::vector<Rule>{
            {1, "apple"}, {2, "apricot"}, {3, "banana"}, {4, "cherry"}, {5, "date"}});
    }
};
const reactive::NotifierProvider<SharedRulesHolder> sharedRulesProvider(reactive::Lifetime::Kept);

// Opens one page with its options wired to the recording members below. The callbacks capture this
// and the options point at the editor's dialogs, so a stage has to stay at its address while the
// page is open.
struct PageStage {
    explicit PageStage(bool withMenus = false, bool emptyAdd = false,
                       std::optional<ConfigSelector<ListEditorItems<Rule>>> items = std::nullopt)
    {
        // When items is given the page reads that source instead of rulesProvider, but onDelete
        // and texts() still work on rulesProvider.
        ListEditorPageOptions<Rule, int> options{
            .title = kRules,
            .items =
                items ? *items
                      : ConfigSelector<ListEditorItems<Rule>>(rulesProvider.select(
                            [](const std::vector<Rule>& rules) { return std::optional(rules); })),
            .itemBuilder = [this](toolkit::BuildContext&, reactive::Container&,
                                  const ListEditorRow<Rule>& row) -> toolkit::ComponentPtr {
                // Counted by text and not by id, so a renamed rule starts a new count and the old
                // text keeps its last one.
                ++builds[row.item.text];
                lumiq::SelectedDecorationListItemOptions look;
                look.selected = row.selected;
                look.tapToggles = row.selecting;
                look.onToggle = row.toggle;
                return std::make_shared<lumiq::SelectedDecorationListItem>(
                    std::make_shared<toolkit::Text>(QString::fromStdString(row.item.text)),
                    std::move(look));
            },
            .onReorder = [this](int from, int to) { reorders.emplace_back(from, to); },
            .onAdd = [this] { ++adds; },
            .emptyText = QStringLiteral("No rules"),
            .emptyAdd = emptyAdd,
            .keyOf = [](const Rule& rule) { return rule.id; },
            .onDelete =
                [this](const std::set<int>& ids) {
                    // The ids arrive as a set and are removed from the holder, which makes the
                    // page show the shorter list by way of its selector.
                    container.notifier(rulesProvider)->update([&](std::vector<Rule> rules) {
                        std::erase_if(rules, [&](const Rule& r) { return ids.contains(r.id); });
                        return rules;
                    });
                },
            .searchTexts = [](const Rule& rule) -> std::vector<std::optional<std::string>> {
                return {rule.text};
            },
            .dialogs = &editor.dialogs};
        // Without menus the option stays unset, which is a different case from a builder returning
        // no items: sort mode is offered only when it is set.
        if (withMenus)
            options.menuItems = [](const Rule& rule) {
                return lumiq::PopupMenuItems{
                    std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                        .label = QString::fromStdString("Copy " + rule.text), .onTap = [] {}})};
            };
        // Runs in the constructor body, after all members are built, because the first rows
        // already write to builds.
        editor.open(std::make_shared<ListEditorPage<Rule, int>>(container, std::move(options)));
    }

    void search(const QString& text)
    {
        const ui::ScaffoldOptions* frame = editor.frame(kRules);
        // A failed assertion here leaves only this helper, and the calling test goes on with its
        // next line.
        ASSERT_TRUE(frame && frame->searchState);
        frame->searchState->onSearch(text);
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] std::vector<std::string> texts()
    {
        // Reads the holder and not the screen, so rows hidden by a search are included.
        std::vector<std::string> all;
        for (const Rule& rule : container.read(rulesProvider))
            all.push_back(rule.text);
        return all;
    }
    [[nodiscard]] std::set<int> selected()
    {
        // Goes through the page's element to its state, because the selection is not visible from
        // outside. The keys include selected rows that a search hides.
        toolkit::Element* page = editor.stage.find<ListEditorPage<Rule, int>>();
        auto* state = dynamic_cast<toolkit::StatefulElement*>(page);
        return static_cast<ListEditorPageState<Rule, int>&>(state->state()).selectedKeys();
    }
    [[nodiscard]] bool offersDelete()
    {
        // False both when there is no Delete button and when the button has no callback, so a test
        // that needs to tell these apart checks the action itself as well.
        const std::optional<lumiq::IconButtonData> button = editor.action(kRules, "Delete");
        return button && button->onPressed;
    }

    // Before the page, which watches its holder.
    reactive::Container container;
    // Members are destroyed in reverse order, so the editor goes before the container its page
    // reads from.
    CollectionEditorStage editor;
    std::map<std::string, int> builds;
    std::vector<std::pair<int, int>> reorders;
    int adds = 0;
};

TEST(ListEditorPage, DeleteDuringASearchRemovesTheSelectedVisibleRowsAndKeepsTheHiddenSelected)
{
    PageStage page;
    page.editor.toggle("apple");
    page.editor.toggle("banana");
    // Matches apple and apricot. Banana stays selected but out of sight, which is the state the
    // rest of the test depends on.
    page.search("ap");
    ASSERT_FALSE(page.editor.shows("banana"));

    page.editor.press(kRules, "Delete");
    EXPECT_TRUE(page.editor.shows("Are you sure you want to delete the selected Rules?"));
    // Cancelling leaves the selection alone too, as the next Delete still removes apple without
    // another toggle.
    page.editor.tap("Cancel");
    EXPECT_EQ(page.texts(), (std::vector<std::string>{"apple", "apricot", "banana"}));

    page.editor.press(kRules, "Delete");
    page.editor.tap("Delete");
    EXPECT_EQ(page.texts(), (std::vector<std::string>{"apricot", "banana"}));
    // Apple has left the selection along with the list, and 3 is the hidden banana.
    EXPECT_EQ(page.selected(), std::set<int>{3});
    // Still selecting, with nothing selected in sight.
    ASSERT_TRUE(page.editor.action(kRules, "Delete"));
    EXPECT_FALSE(page.offersDelete());

    // Clearing the search brings the selected banana back into view, so there is something to
    // delete again.
    page.search("");
    EXPECT_TRUE(page.offersDelete());
}

TEST(ListEditorPage, AnEmptyPageOffersItsAddActionOnlyWhenAskedTo)
{
    for (const bool emptyAdd : {false, true}) {
        SCOPED_TRACE(emptyAdd);
        PageStage page(false, emptyAdd);
        // While there are rows, the Add button inside the page is absent for both settings.
        EXPECT_FALSE(page.editor.shows("Add"));
        page.container.notifier(rulesProvider)->update([](std::vector<Rule>) {
            return std::vector<Rule>{};
        });
        page.editor.stage.tester.pumpAndSettle();
        ASSERT_TRUE(page.editor.shows("No rules"));
        ASSERT_EQ(page.editor.shows("Add"), emptyAdd);
        // The remaining steps tap the button, which exists only when emptyAdd is set.
        if (!emptyAdd)
            continue;
        page.editor.tap("Add");
        EXPECT_EQ(page.adds, 1);
    }
}

TEST(ListEditorPage, ASearchReadsItemsAsTheHolderChangedThem)
{
    PageStage page;
    // Matches only banana, at index 2. After the change index 2 holds avocado, so a match
    // remembered by position would wrongly show avocado.
    page.search("an");
    ASSERT_TRUE(page.editor.shows("banana"));
    // A new first item moves every other; apricot becomes avocado and banana goes.
    page.container.notifier(rulesProvider)->update([](std::vector<Rule>) {
        return std::vector<Rule>{{4, "grape"}, {1, "apple"}, {2, "avocado"}};
    });
    page.editor.stage.tester.pumpAndSettle();
    EXPECT_FALSE(page.editor.shows("avocado"));
    EXPECT_FALSE(page.editor.shows("banana"));

    // "ric" occurs only in the old text apricot, so a search text remembered for id 2 would still
    // find the renamed row. The other queries confirm that the new texts are searched.
    const struct {
        const char* query;
        std::vector<std::string> shown;
    } cases[] = {
        {"ric", {}},
        {"avo", {"avocado"}},
        {"gra", {"grape"}},
        {"p", {"grape", "apple"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        page.search(c.query);
        // Checks each of the three current texts, so rows that should be hidden are tested as well
        // as those that should show.
        for (const char* text : {"grape", "apple", "avocado"})
            EXPECT_EQ(page.editor.shows(text), std::ranges::count(c.shown, text) == 1) << text;
    }
}

TEST(ListEditorPage, SelectAllTwiceSelectsTheVisibleRowsThenClears)
{
    PageStage page;
    page.editor.toggle("banana");
    page.search("ap");
    page.editor.press(kRules, "Select all");
    // Banana was selected but hidden, and Select all replaces it with the visible ids 1 and 2.
    // Delete, in contrast, keeps hidden rows selected.
    EXPECT_EQ(page.selected(), (std::set<int>{1, 2}));
    page.editor.press(kRules, "Select all");
    EXPECT_EQ(page.selected(), std::set<int>{});
    // An empty selection ends selection mode, and the action goes with it.
    EXPECT_FALSE(page.editor.action(kRules, "Select all"));
}

TEST(ListEditorPage, SortModeIsOfferedWithMenusOutsideSelectionForMoreThanOneItem)
{
    // Each row after the first changes one condition from the sortable case, so a failure points
    // at the condition that broke.
    const struct {
        const char* name;
        bool menus;
        bool selecting;
        std::size_t items;
        bool sortable;
    } cases[] = {
        {"menus", true, false, 3, true},
        {"no menus", false, false, 3, false},
        {"selecting", true, true, 3, false},
        {"one item", true, false, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageStage page(c.menus);
        page.container.notifier(rulesProvider)->update([&](std::vector<Rule> rules) {
            // Shrinking to one item keeps apple, the first rule; a size of 3 leaves the list as it
            // is.
            rules.resize(c.items);
            return rules;
        });
        page.editor.stage.tester.pumpAndSettle();
        // Toggled after the list has settled, so that the tap lands on a row that is laid out.
        if (c.selecting)
            page.editor.toggle("apple");
        ASSERT_TRUE(page.editor.frame(kRules));
        EXPECT_EQ(page.editor.frame(kRules)->sortable, c.sortable);
    }
}

TEST(ListEditorPage, RowsAreBuiltAgainOnlyWhenWhatTheyShowChanges)
{
    PageStage page;
    ASSERT_EQ(page.builds,
              (std::map<std::string, int>{{"apple", 1}, {"apricot", 1}, {"banana", 1}}));

    // Entering selection mode changes every row.
    page.editor.toggle("apple");
    EXPECT_EQ(page.builds,
              (std::map<std::string, int>{{"apple", 2}, {"apricot", 2}, {"banana", 2}}));
    // Already in selection mode, so only banana's own selected flag changes and only its count
    // rises.
    page.editor.toggle("banana");
    EXPECT_EQ(page.builds,
              (std::map<std::string, int>{{"apple", 2}, {"apricot", 2}, {"banana", 3}}));

    page.container.notifier(rulesProvider)->update([](std::vector<Rule> rules) {
        // Id 2 keeps its place with a new text. It is built once under the new name, and apricot's
        // count stays at 2.
        rules[1].text = "avocado";
        return rules;
    });
    page.editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(page.builds, (std::map<std::string, int>{
                               {"apple", 2}, {"apricot", 2}, {"avocado", 1}, {"banana", 3}}));
}

TEST(ListEditorPage, ASharedListIsShownAsReplacedAndAMoveBuildsOnlyTheRowsItPassed)
{
    // The selector hands the pointer on unchanged, so the page gets the shared list itself.
    PageStage page(false, false,
                   sharedRulesProvider.select([](const SharedRules& rules) { return rules; }));
    const auto replace = [&page](std::vector<Rule> rules) {
        page.container.notifier(sharedRulesProvider)
            ->setState(std::make_shared<const std::vector<Rule>>(std::move(rules)));
        page.editor.stage.tester.pumpAndSettle();
    };
    const auto row = [&page](const char* text) { return page.editor.textBoxes(text).front(); };
    ASSERT_EQ(page.builds.size(), 5u);

    // Apricot dropped below cherry; banana and cherry moved up by one.
    replace({{1, "apple"}, {3, "banana"}, {4, "cherry"}, {2, "apricot"}, {5, "date"}});
    // Apricot went from index 1 to 3, banana from 2 to 1 and cherry from 3 to 2, so those three
    // are built again. Apple at 0 and date at 4 kept their index and their count.
    EXPECT_EQ(page.builds,
              (std::map<std::string, int>{
                  {"apple", 1}, {"apricot", 2}, {"banana", 2}, {"cherry", 2}, {"date", 1}}));
    EXPECT_LT(row("cherry").top(), row("apricot").top());
    EXPECT_LT(row("apricot").top(), row("date").top());

    // Cherry dropped back to the top, and date renamed in the same change.
    replace({{4, "cherry"}, {1, "apple"}, {3, "banana"}, {2, "apricot"}, {5, "dates"}});
    // Cherry moves from 2 to 0 and pushes apple and banana down by one, so these three gain a
    // build. Apricot stays at 3, and the renamed date is counted under dates.
    EXPECT_EQ(page.builds, (std::map<std::string, int>{{"apple", 2},
                                                       {"apricot", 2},
                                                       {"banana", 3},
                                                       {"cherry", 3},
                                                       {"date", 1},
                                                       {"dates", 1}}));
    EXPECT_LT(row("cherry").top(), row("apple").top());
}

TEST(ListEditorPage, NothingReordersWhileASearchIsActive)
{
    PageStage page;
    const auto dragAppleBelowBanana = [&page] {
        // Both boxes are read at the start of each drag, since the layout may differ between the
        // searched and the full list.
        const QRectF apple = page.editor.textBoxes("apple").front();
        const QRectF banana = page.editor.textBoxes("banana").front();
        toolkit::HeadlessView& view = page.editor.stage.view;
        view.pointerDown(apple.center());
        // Moves 8 units per 16 ms frame, ending 40 below banana's centre, so that the drag passes
        // the last row gradually instead of in one jump.
        for (double y = apple.center().y(); y <= banana.center().y() + 40; y += 8) {
            view.pointerMove(QPointF(apple.center().x(), y));
            page.editor.stage.advance(std::chrono::milliseconds(16));
        }
        view.pointerUp(QPointF(apple.center().x(), banana.center().y() + 40));
        page.editor.stage.tester.pumpAndSettle();
    };
    // All three rules contain an "a", so the same rows are on screen as without a search, and the
    // search is what makes the difference.
    page.search("a");
    EXPECT_FALSE(page.editor.stage.find<lumiq::LumiqReorderableListView>());
    dragAppleBelowBanana();
    EXPECT_TRUE(page.reorders.empty());

    page.search("");
    dragAppleBelowBanana();
    // Apple goes from index 0 to 2, its final place among three rows. The callback only records
    // the pair, so the list itself keeps its order.
    EXPECT_EQ(page.reorders, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST(ListEditorPage, RowsWithMenusSortInSortModeAndHaveNoMenuWhileSelecting)
{
    PageStage page(true);
    // Gives the number of menu items, or nothing when no region matches. A region with no items
    // has no label to compare, so it matches for whatever text was asked; the emptiness test has
    // to come first because front() needs an item.
    const auto menuOf = [&page](const std::string& text) -> std::optional<std::size_t> {
        toolkit::Element* region = page.editor.stage.find<lumiq::ContextMenuRegion>(
            [&text](const lumiq::ContextMenuRegion& region) {
                return region.items().empty() ||
                       region.items().front()->label == QString::fromStdString("Copy " + text);
            });
        if (!region)
            return std::nullopt;
        return static_cast<const lumiq::ContextMenuRegion&>(region->component()).items().size();
    };
    EXPECT_EQ(menuOf("apple"), 1u);
    EXPECT_TRUE(page.editor.stage.find<lumiq::SortableItem>());

    page.editor.toggle("apple");
    // Zero rather than nothing: while selecting, the region stays in the tree with an empty menu.
    EXPECT_EQ(menuOf("apple"), 0u);
}

} // namespace
} // namespace features::form
