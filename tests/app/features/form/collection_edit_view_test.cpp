/*
 * Drives the list and map edit pages with simulated taps, typing and drags, then checks what they
 * show and what value their route closes with. ListEditorStage and MapEditorStage open the page
 * under test over a home page, so the navigator holds two routes at rest and three while an entry
 * dialog is up. Edits stay inside the page until it is saved, which is why the tests press Save or
 * leave the page before they read result().
 */
#include "app/features/form/collection_edit_view.h"
#include "app/features/form/list_editor_add_action.h"
#include "app/features/form/map_entry_form_view.h"

#include "tests/app/features/form/collection_editor_stage.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using testing::CollectionEditorStage;

const QString kDomains = QStringLiteral("Domains");
const QString kHosts = QStringLiteral("Hosts");

// Must stay where it was built: the page keeps a pointer to editor.dialogs, and the editor's home
// probe captures the editor's own address.
struct ListEditorStage {
    explicit ListEditorStage(std::vector<std::string> items,
                             std::optional<int> itemMaxLength = std::nullopt,
                             QuickEditorPage quickEditor = {})
    {
        editor.open(std::make_shared<ListEditView>(
            ListEditViewOptions{.title = kDomains,
                                .description = QStringLiteral("Bypassed by the proxy"),
                                .items = std::move(items),
                                .itemMaxLength = itemMaxLength,
                                .dialogs = &editor.dialogs,
                                .quickEditor = std::move(quickEditor)}));
    }

    // A failed assertion returns from this method alone and the calling test runs on, so a test
    // that depends on the dialog should check the route count afterwards.
    void pressAdd()
    {
        toolkit::Element* add = editor.stage.find<ListEditorAddAction>();
        ASSERT_TRUE(add);
        editor.stage.view.tap(testing::FormStage::boxOf(*add).center());
        editor.stage.tester.pumpAndSettle();
    }
    // The rows' texts from the top down.
    [[nodiscard]] std::vector<std::string> rows(const std::vector<std::string>& candidates)
    {
        // Sorting the pairs puts the smallest y first, so the order comes from the layout and not
        // from the candidates. A candidate that is not drawn adds nothing, and one drawn twice is
        // listed twice, so pass texts that appear nowhere but in the rows.
        std::vector<std::pair<double, std::string>> found;
        for (const std::string& text : candidates)
            for (const QRectF& box : editor.textBoxes(QString::fromStdString(text)))
                found.emplace_back(box.center().y(), text);
        std::ranges::sort(found);
        std::vector<std::string> order;
        for (const auto& [y, text] : found)
            order.push_back(text);
        return order;
    }
    // Empty both while the page is open and when it closed without a value; a test that must tell
    // these apart also reads closed->done. The first dereference reaches the route's result, the
    // second the std::any inside it, and the cast throws if that holds another type.
    [[nodiscard]] std::optional<std::vector<std::string>> result() const
    {
        if (!editor.closed->done || !editor.closed->value->has_value())
            return std::nullopt;
        return std::any_cast<std::vector<std::string>>(**editor.closed->value);
    }

    CollectionEditorStage editor;
};

TEST(ListEditView, TheEntryDialogTakesOneNewEntryAndRefusesTheRest)
{
    // The cases with a refusal leave entries empty, as the loop moves on before reading them.
    const struct {
        const char* name;
        // None: add a new entry.
        std::optional<QString> edited;
        QString typed;
        // None: the dialog closes and the entries are these.
        std::optional<QString> refusal;
        std::vector<std::string> entries;
    } cases[] = {
        {"two values at once", {}, "a, b", "Value must be a single item", {}},
        {"a rule line is one entry",
         {},
         "GEOSITE,private,DIRECT",
         {},
         {"x", "y", "GEOSITE,private,DIRECT"}},
        {"an entry edited to itself", "x", "x", {}, {"x", "y"}},
        {"an entry edited to another", "x", "y", "Value already exists", {}},
        {"an entry edited to a new one", "x", "z", {}, {"z", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListEditorStage page({"x", "y"});
        if (c.edited)
            page.editor.tap(*c.edited);
        else
            page.pressAdd();
        // Home, the list page and the entry dialog.
        ASSERT_EQ(page.editor.routes(), 3u);
        page.editor.typeInto(0, c.typed);
        page.editor.tap("Confirm");
        if (c.refusal) {
            EXPECT_TRUE(page.editor.shows(*c.refusal));
            EXPECT_EQ(page.editor.routes(), 3u);
            continue;
        }
        ASSERT_EQ(page.editor.routes(), 2u);
        // Editing "x" to "x" changes nothing, so the page offers no Save and there is no result to
        // compare.
        if (c.entries == std::vector<std::string>{"x", "y"}) {
            EXPECT_FALSE(page.editor.action(kDomains, "Save"));
            continue;
        }
        page.editor.press(kDomains, "Save");
        EXPECT_EQ(page.result(), c.entries);
    }
}

TEST(ListEditView, TheEntryFieldTakesNoMoreThanTheLongestEntry)
{
    ListEditorStage page({"x"}, 3);
    page.pressAdd();
    // The stage was given an itemMaxLength of 3, so the field keeps "abc" of the six letters.
    // Confirm then accepts the shortened text instead of refusing it.
    page.editor.typeInto(0, "abcdef");
    page.editor.tap("Confirm");
    page.editor.press(kDomains, "Save");
    EXPECT_EQ(page.result(), (std::vector<std::string>{"x", "abc"}));
}

TEST(ListEditView, AReorderOffersSaveAndResetAndResetRestoresTheFirstOrderOnceConfirmed)
{
    ListEditorStage page({"a", "b", "c"});
    EXPECT_FALSE(page.editor.action(kDomains, "Save"));
    EXPECT_FALSE(page.editor.action(kDomains, "Reset"));

    // Both boxes are measured before the drag, because the rows move once it starts.
    const QRectF a = page.editor.textBoxes("a").front();
    const QRectF c = page.editor.textBoxes("c").front();
    toolkit::HeadlessView& view = page.editor.stage.view;
    view.pointerDown(a.center());
    // The pointer travels in steps of 8 with a 16 ms frame after each one, so the list sees a
    // gradual drag and can lay itself out on the way. The path runs 40 past the centre of "c" so
    // that "a" lands behind the last row.
    for (double y = a.center().y(); y <= c.center().y() + 40; y += 8) {
        view.pointerMove(QPointF(a.center().x(), y));
        page.editor.stage.advance(std::chrono::milliseconds(16));
    }
    // The loop can stop up to one step short of the end; the release gives the exact position.
    view.pointerUp(QPointF(a.center().x(), c.center().y() + 40));
    page.editor.stage.tester.pumpAndSettle();
    ASSERT_EQ(page.rows({"a", "b", "c"}), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(page.editor.action(kDomains, "Save"));

    page.editor.press(kDomains, "Reset");
    EXPECT_TRUE(page.editor.shows("This page has changes. Are you sure you want to reset?"));
    // Declining the question must leave the dragged order alone.
    page.editor.tap("Cancel");
    EXPECT_EQ(page.rows({"a", "b", "c"}), (std::vector<std::string>{"b", "c", "a"}));

    page.editor.press(kDomains, "Reset");
    // press() calls the bar action found by its tooltip, while tap() hits the last painted match
    // of the text, which is the dialog's button.
    page.editor.tap("Reset");
    EXPECT_EQ(page.rows({"a", "b", "c"}), (std::vector<std::string>{"a", "b", "c"}));
    // The entries equal the ones the page opened with again, so there is nothing to save.
    EXPECT_FALSE(page.editor.action(kDomains, "Save"));
}

TEST(ListEditView, LeavingWithChangesAsksWhetherToSaveThem)
{
    // A dismissed question and a declined save both give no result; what separates them is left,
    // since dismissing keeps the page open and declining closes it.
    const struct {
        const char* name;
        // None: the question is dismissed.
        std::optional<QString> answer;
        bool left;
        std::optional<std::vector<std::string>> result;
    } cases[] = {
        {"dismissed", {}, false, {}},
        {"not saved", "Cancel", true, {}},
        {"saved", "Confirm", true, std::vector<std::string>{"a", "z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListEditorStage page({"a"});
        page.pressAdd();
        page.editor.typeInto(0, "z");
        page.editor.tap("Confirm");
        // back() goes through maybePop, and the page keeps its route while the question is up.
        page.editor.back();
        ASSERT_TRUE(page.editor.shows("Save the changes?"));
        if (c.answer)
            page.editor.tap(*c.answer);
        else
            page.editor.dismiss();
        EXPECT_EQ(page.editor.closed->done, c.left);
        EXPECT_EQ(page.result(), c.result);
    }
    // With nothing edited, back closes the page straight away and hands over no value.
    ListEditorStage unchanged({"a"});
    unchanged.editor.back();
    EXPECT_TRUE(unchanged.editor.closed->done);
    EXPECT_FALSE(unchanged.result());
}

TEST(ListEditView, BackEndsTheSelectionAndDeleteRemovesTheSelectedOnceConfirmed)
{
    ListEditorStage page({"a", "b", "c"});
    page.editor.toggle("a");
    ASSERT_TRUE(page.editor.action(kDomains, "Delete"));
    // The first back is spent on clearing the selection: the page stays open and Delete leaves the
    // bar.
    page.editor.back();
    EXPECT_FALSE(page.editor.closed->done);
    EXPECT_FALSE(page.editor.action(kDomains, "Delete"));

    // "a" has to be ticked again because back cleared it.
    page.editor.toggle("a");
    page.editor.toggle("b");
    page.editor.press(kDomains, "Delete");
    EXPECT_TRUE(page.editor.shows("Are you sure you want to delete the selected Domains?"));
    page.editor.tap("Cancel");
    EXPECT_EQ(page.rows({"a", "b", "c"}), (std::vector<std::string>{"a", "b", "c"}));

    // Nothing is ticked again here, so this also shows that the selection outlives a cancelled
    // question.
    page.editor.press(kDomains, "Delete");
    page.editor.tap("Delete");
    EXPECT_EQ(page.rows({"a", "b", "c"}), (std::vector<std::string>{"c"}));
    EXPECT_FALSE(page.editor.action(kDomains, "Delete"));
    EXPECT_TRUE(page.editor.action(kDomains, "Save"));
}

TEST(ListEditView, ShowsTheEmptyStateWithTheDescriptionAndRestsOnceShown)
{
    ListEditorStage page({});
    EXPECT_TRUE(page.editor.shows("No data"));
    EXPECT_TRUE(page.editor.shows("Bypassed by the proxy"));
    // An idle view has no frame pending. A page that kept an animation running or rebuilt itself
    // endlessly would fail here.
    EXPECT_TRUE(page.editor.stage.view.isIdle());
    ListEditorStage full({"a", "b"});
    EXPECT_TRUE(full.editor.stage.view.isIdle());
}

TEST(ListEditView, QuickEditOpensTheEditorOnTheEntriesAndTakesTheAppliedLines)
{
    // Declared ahead of the page because the callback stores into it by reference. The callback
    // returns a plain text in place of a real editor, leaving the test to play the editor's part
    // through the captured request.
    std::optional<QuickEditorRequest> request;
    ListEditorStage page({"a", "b"}, std::nullopt, [&request](QuickEditorRequest asked) {
        request = asked;
        return std::make_shared<toolkit::Text>("editor");
    });
    page.pressAdd();
    page.editor.tap("Quick edit");
    ASSERT_TRUE(request);
    // The entries are joined by line breaks, with none after the last.
    EXPECT_EQ(request->text, "a\nb");
    EXPECT_EQ(request->language, QuickEditLanguage::Text);
    EXPECT_EQ(request->title, kDomains);

    // Saving is a task, so it is started by hand and the stage is settled before its answer is
    // read. The text replaces the whole list: "b" is gone, and the second "c" is dropped while the
    // first keeps its place, leaving c, a.
    auto saved = test_support::start(request->save({}, "c\na\nc"));
    page.editor.stage.tester.pumpAndSettle();
    ASSERT_TRUE(saved->done);
    EXPECT_TRUE(saved->get());
    page.editor.navigator().pop();
    page.editor.stage.tester.pumpAndSettle();
    EXPECT_EQ(page.rows({"a", "b", "c"}), (std::vector<std::string>{"c", "a"}));
}

// The map page always starts from a=1 and b=2, texts distinct enough for tap() to find a row by
// its key.
struct MapEditorStage {
    MapEditorStage()
    {
        editor.open(std::make_shared<MapEditView>(MapEditViewOptions{
            .title = kHosts, .entries = {{"a", "1"}, {"b", "2"}}, .dialogs = &editor.dialogs}));
    }
    [[nodiscard]] std::optional<EditedTextMap> result() const
    {
        if (!editor.closed->done || !editor.closed->value->has_value())
            return std::nullopt;
        return std::any_cast<EditedTextMap>(**editor.closed->value);
    }

    CollectionEditorStage editor;
};

TEST(MapEditView, TheKeyValueSheetRefusesAMissingOrTakenKeyAndAnEmptyValue)
{
    // Keys are compared and stored without surrounding spaces, so " c " becomes "c", and a value
    // of one space counts as empty. An edited entry may keep its own key but not take another's.
    // Overlong input is cut, not refused: 513 characters of key become 512 and 2049 of value
    // become 2048.
    const struct {
        const char* name;
        // None: add.
        std::optional<QString> edited;
        QString key;
        QString value;
        std::optional<QString> refusal;
        std::vector<common::KeyValue> entries;
    } cases[] = {
        {"no key", {}, "", "3", "Key cannot be empty", {}},
        {"a key present", {}, "b", "3", "Key already exists", {}},
        {"no value", {}, "c", " ", "Value cannot be empty", {}},
        {"a new entry", {}, " c ", "3", {}, {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        {"the edited key kept", "a", "a", "9", {}, {{"a", "9"}, {"b", "2"}}},
        {"the edited key to another", "a", "b", "9", "Key already exists", {}},
        {"a key and a value cut at their limits",
         {},
         QString(513, 'k'),
         QString(2049, 'v'),
         {},
         {{"a", "1"}, {"b", "2"}, {std::string(512, 'k'), std::string(2048, 'v')}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapEditorStage page;
        if (c.edited) {
            page.editor.tap(*c.edited);
        } else {
            toolkit::Element* add = page.editor.stage.find<ListEditorAddAction>();
            ASSERT_TRUE(add);
            page.editor.stage.view.tap(testing::FormStage::boxOf(*add).center());
            page.editor.stage.tester.pumpAndSettle();
        }
        ASSERT_EQ(page.editor.routes(), 3u);
        // Enter in the key moves to the value; Enter there submits.
        page.editor.typeInto(0, c.key);
        page.editor.enter();
        // type() writes into whichever field has the focus, so if Enter had not moved it, the
        // value would overwrite the key.
        page.editor.type(c.value);
        page.editor.enter();
        if (c.refusal) {
            EXPECT_TRUE(page.editor.shows(*c.refusal));
            EXPECT_EQ(page.editor.routes(), 3u);
            continue;
        }
        ASSERT_EQ(page.editor.routes(), 2u);
        page.editor.press(kHosts, "Save");
        // Stops the test before the next line dereferences an empty optional.
        ASSERT_TRUE(page.result());
        EXPECT_EQ(page.result()->entries(), c.entries);
    }
}

TEST(MapEditView, ARestingEditorSchedulesNothing)
{
    MapEditorStage page;
    EXPECT_TRUE(page.editor.stage.view.isIdle());
    // Shows that the entries are really drawn, so the idle view above is not just an empty one.
    EXPECT_TRUE(page.editor.shows("1"));
}

} // namespace
} // namespace features::form
