/*
 * Pins down the rules for editing lists and maps, without drawing any widgets. The dialog and form
 * tests feed in typed text and expect either a localized issue or an accepted entry. The edit
 * model tests change, reorder and delete entries and compare them with the starting ones. The
 * selection tests pass the visible items separately from the full list, because a search can hide
 * items that stay selected.
 */
#include "app/features/form/edit_list_model.h"
#include "app/features/form/list_editor_selection.h"
#include "app/features/form/list_entry_dialog.h"
#include "app/features/form/map_entry_form.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using Texts = std::vector<std::string>;

std::shared_ptr<const l10n::AppLocalizations> listEnglish()
{
    // Loaded on the first call and then shared by the later tests, so the messages are read once
    // per run.
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return messages;
}

TEST(ListEntryDialog, ChecksInFiveSteps)
{
    ListEntryDialog dialog{{"x", "y"},
                           std::nullopt,
                           "Domain",
                           20,
                           [](const std::string& value) -> std::optional<std::string> {
                               if (value.starts_with("bad"))
                                   return "not a domain";
                               return std::nullopt;
                           }};
    struct Case {
        const char* name;
        std::optional<std::string> editing;
        std::string text;
        std::optional<std::string> issue;
    };
    const Case cases[] = {
        {"too long", std::nullopt, std::string(21, 'a'), "Domain must be at most 20 characters"},
        {"empty", std::nullopt, " , ", "Domain cannot be empty"},
        {"two values", std::nullopt, "a, b", "Domain must be a single item"},
        {"duplicate", std::nullopt, "y", "Domain already exists"},
        {"duplicate of another while editing", "x", "y", "Domain already exists"},
        {"validator", std::nullopt, "bad.com", "not a domain"},
        {"itself while editing", "x", "x", std::nullopt},
        {"rule line", std::nullopt, "GEOSITE,cn,DIRECT", std::nullopt},
        {"quoted with a comma", std::nullopt, "'a, b'", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the edited entry changes between rows; the existing entries stay x and y. With x
        // being edited, typing x is accepted as the entry itself, while y still collides with the
        // other one.
        dialog.editing = c.editing;
        EXPECT_EQ(dialog.issue(c.text, *listEnglish()), c.issue);
    }
}

TEST(ListEntryDialog, PrefillsAnEntryWithACommaSoThatItReadsBackWhole)
{
    const std::string agent = "Mozilla/5.0 (KHTML, like Gecko)";
    // The agent is both an existing entry and the one being edited, so the duplicate check lets it
    // through. Its comma would otherwise split it in two, hence the added quotes, which entryOf
    // takes off again.
    const ListEntryDialog dialog{{agent}, agent, "Value", 512, {}};
    const models::Field field = dialog.field(listEnglish());
    EXPECT_EQ(field.value, "\"" + agent + "\"");
    EXPECT_EQ(field.validator(field.value), std::nullopt);
    EXPECT_EQ(ListEntryDialog::entryOf(field.value), agent);
}

TEST(ListEntryDialog, AnEmptyFieldWithoutValidatorIsRefusedForValue)
{
    // The field's label starts the message, and with no validator set, any other text passes.
    EXPECT_EQ(entryFieldIssue(models::Field{"Value", "", {}}, "", *listEnglish()),
              "Value cannot be empty");
    EXPECT_EQ(entryFieldIssue(models::Field{"Value", "", {}}, "a", *listEnglish()), std::nullopt);
}

TEST(MapEntryForm, ChecksKeyThenPresenceThenValue)
{
    struct Case {
        const char* name;
        std::optional<common::KeyValue> editing;
        IgnoreKeyCase ignoreKeyCase;
        std::string key;
        std::string value;
        std::optional<MapEntryIssue> issue;
    };
    // Several rows break two rules at once to fix the order: key "a" with an empty value reports
    // the key, so presence is checked before the value.
    const Case cases[] = {
        {"key blank", std::nullopt, IgnoreKeyCase::No, " ", "",
         MapEntryIssue{MapEntryField::Key, "Key cannot be empty"}},
        {"key present", std::nullopt, IgnoreKeyCase::No, "a", "",
         MapEntryIssue{MapEntryField::Key, "Key already exists"}},
        {"key present in another case", std::nullopt, IgnoreKeyCase::Yes, "A", "1",
         MapEntryIssue{MapEntryField::Key, "Key already exists"}},
        {"case kept apart", std::nullopt, IgnoreKeyCase::No, "A", "1", std::nullopt},
        {"own key while editing", common::KeyValue{"a", "1"}, IgnoreKeyCase::No, "a", "2",
         std::nullopt},
        {"value blank", std::nullopt, IgnoreKeyCase::No, "c", " ",
         MapEntryIssue{MapEntryField::Value, "Value cannot be empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The existing keys are a and b in each row. Typing "A" collides with a only under
        // IgnoreKeyCase::Yes, and editing a frees that key for itself.
        MapEntryForm form(c.editing, {"a", "b"}, c.ignoreKeyCase);
        form.setKey(c.key);
        form.setValue(c.value);
        EXPECT_EQ(form.issue(*listEnglish()), c.issue);
    }
}

TEST(MapEntryForm, ShowsIssuesOnlyAfterAFailedSubmitAndTrimsTheEntry)
{
    MapEntryForm form(std::nullopt, {});
    EXPECT_EQ(form.shownIssue(*listEnglish()), std::nullopt);
    EXPECT_EQ(form.submit(*listEnglish()), std::nullopt);
    EXPECT_EQ(form.shownIssue(*listEnglish())->field, MapEntryField::Key);
    form.setKey(" host ");
    form.setValue(" 1.2.3.4 ");
    // Once the fields are valid the message goes away without another submit.
    EXPECT_EQ(form.shownIssue(*listEnglish()), std::nullopt);
    EXPECT_EQ(form.submit(*listEnglish()), common::KeyValue("host", "1.2.3.4"));
}

TEST(EditListModel, EditsEveryEntryOfAnIdentityInPlace)
{
    MapEditModel model = makeMapEditModel({{"a", "1"}, {"b", "2"}, {"a", "3"}});
    // The identity of a map entry is its key, so both entries with key a are replaced at positions
    // 0 and 2, and b keeps its place between them.
    model.replace("a", {"c", "9"});
    EXPECT_EQ(model.entries(), (std::vector<common::KeyValue>{{"c", "9"}, {"b", "2"}, {"c", "9"}}));
    EXPECT_TRUE(model.isChanged());
}

TEST(EditListModel, ChangedComparesInOrderAndResetRestoresTheFirstEntries)
{
    ListEditModel model = makeListEditModel({"a", "b", "c"});
    EXPECT_FALSE(model.isChanged());
    // The target is the index after the item has been taken out: moving a from 0 to 2 gives b, c,
    // a, not b, a, c.
    model.reorder(0, 2);
    EXPECT_EQ(model.entries(), (Texts{"b", "c", "a"}));
    EXPECT_TRUE(model.isChanged());
    model.reorder(2, 0);
    // Moving the item back counts as unchanged, since the entries are compared with the first ones
    // rather than marked as touched by an edit.
    EXPECT_FALSE(model.isChanged());
    model.add("d");
    model.replaceAll({"x"});
    model.reset();
    EXPECT_EQ(model.entries(), (Texts{"a", "b", "c"}));
}

TEST(EditListModel, SelectAllTogglesAndDeleteRemovesTheSelected)
{
    ListEditModel model = makeListEditModel({"a", "b", "a", "c"});
    model.toggleSelected("b");
    EXPECT_TRUE(model.isSelecting());
    // With only b selected this selects the rest, and the second call clears. The selection holds
    // values, so the four entries give three selected ones.
    model.toggleSelectAll();
    EXPECT_EQ(model.selection(), (std::set<std::string>{"a", "b", "c"}));
    model.toggleSelectAll();
    EXPECT_FALSE(model.isSelecting());
    model.toggleSelected("a");
    // Deleting by value removes both a entries and leaves selection mode, as nothing stays
    // selected.
    model.deleteSelected();
    EXPECT_EQ(model.entries(), (Texts{"b", "c"}));
    EXPECT_FALSE(model.isSelecting());
}

TEST(ListEditorSelection, DeleteUnderASearchKeepsTheHiddenSelected)
{
    const std::vector<int> all = {1, 2, 3, 4};
    const std::vector<int> visible = {1, 2};
    ListEditorSelection<int> selection;
    selection.toggle(1);
    selection.toggle(3);
    selection.toggle(9); // an item that went away
    EXPECT_TRUE(selection.isSelecting(all));
    EXPECT_EQ(selection.selectedAmong(visible), (std::set<int>{1}));
    EXPECT_TRUE(selection.canDelete(visible));

    // Takes out only what is both selected and visible, here 1. Hidden 3 stays selected because it
    // is still in the full list, while 9 is forgotten because it is not.
    EXPECT_EQ(selection.takeForDelete(visible, all), (std::set<int>{1}));
    EXPECT_TRUE(selection.isSelected(3));
    EXPECT_FALSE(selection.isSelected(9));
    EXPECT_FALSE(selection.canDelete(visible));
}

TEST(ListEditorSelection, SelectAllTwiceSelectsTheVisibleThenClears)
{
    ListEditorSelection<int> selection;
    selection.toggle(4);
    // Select all replaces the selection instead of adding to it, so the hidden 4 is dropped.
    selection.toggleSelectAll({1, 2});
    EXPECT_EQ(selection.selectedAmong({1, 2, 3, 4}), (std::set<int>{1, 2}));
    selection.toggleSelectAll({1, 2});
    EXPECT_FALSE(selection.isSelecting({1, 2, 3, 4}));
}

} // namespace
} // namespace features::form
