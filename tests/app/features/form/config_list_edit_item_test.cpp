/*
 * Takes a list-editing row from its summary, through the editor route, to the write into a
 * provider. The stage puts a domain list into the provider and opens a row that selects the same
 * list, so the row's subtitle and the assertions read one store. Saved edits come back through
 * onChanged, which also counts the writes. That count tells an abandoned edit from a saved one.
 */
#include "app/features/form/config_list_edit_item.h"
#include "app/features/form/list_editor_add_action.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "toolkit/widgets/layout_components.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using testing::CollectionEditorStage;

const QString kBypass = QStringLiteral("Bypass domains");

// The container is declared before the editor, so it is built first and outlives the widgets that
// the editor holds. The row's callback captures this, so a stage has to stay where it was
// constructed.
struct BypassRowStage {
    explicit BypassRowStage(std::vector<std::string> domains)
    {
        // The list is stored before the row is opened, so the first build already shows the right
        // subtitle.
        container.notifier(providers::networkSettingProvider)
            ->update([&domains](models::NetworkProps props) {
                props.bypassDomain = domains;
                return props;
            });
        editor.open(std::make_shared<toolkit::Align>(
            std::make_shared<ConfigListEditItem>(
                container,
                ConfigItemParts<TextList>{
                    .selector = providers::networkSettingProvider.select(
                        [](const models::NetworkProps& props) { return props.bypassDomain; }),
                    .title = [](const l10n::AppLocalizations&) { return kBypass.toStdString(); },
                    .onChanged =
                        [this](reactive::Container& state, const TextList& list) {
                            // Counts calls rather than changes, so saving an equal list would
                            // still show up as a write.
                            ++writes;
                            state.notifier(providers::networkSettingProvider)
                                ->update([&list](models::NetworkProps props) {
                                    props.bypassDomain = list;
                                    return props;
                                });
                        }},
                ConfigListEditParts{
                    .itemMaxLength = 16,
                    .itemValidator = [](const std::string& entry, const l10n::AppLocalizations&)
                        -> std::optional<std::string> {
                        // A space is the sole ground for refusal: "bad entry" gets the message,
                        // "*.lan" passes.
                        if (entry.find(' ') == std::string::npos)
                            return std::nullopt;
                        return "A domain has no spaces";
                    },
                    .dialogs = &editor.dialogs}),
            toolkit::Alignment::topCenter));
    }

    [[nodiscard]] TextList stored()
    {
        return container.read(providers::networkSettingProvider).bypassDomain;
    }
    // Must be called with the list editor open. Confirm accepts the entry into the editor's own
    // draft only; the provider stays unchanged until Save.
    void addEntry(const QString& text)
    {
        toolkit::Element* add = editor.stage.find<ListEditorAddAction>();
        ASSERT_TRUE(add);
        editor.stage.view.tap(testing::FormStage::boxOf(*add).center());
        editor.stage.tester.pumpAndSettle();
        editor.typeInto(0, text);
        editor.tap("Confirm");
    }

    reactive::Container container;
    CollectionEditorStage editor;
    int writes = 0;
};

TEST(ConfigListEditItem, SaysHowManyEntriesTheListHolds)
{
    const struct {
        const char* name;
        TextList domains;
        QString subtitle;
    } cases[] = {
        {"empty", {}, "None"},
        {"one", {"localhost"}, "1 item"},
        {"three", {"localhost", "*.lan", "10.0.0.0/8"}, "3 items"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BypassRowStage row(c.domains);
        EXPECT_TRUE(row.editor.shows(c.subtitle));
    }
}

TEST(ConfigListEditItem, StoresTheSavedListAndNothingWhenTheEditorIsLeft)
{
    BypassRowStage row({"localhost", "bad entry"});
    row.editor.tap(kBypass);
    // Leaving the editor brings the count back to two, so the third route is the editor itself.
    ASSERT_EQ(row.editor.routes(), 3u);
    // The row's check marks an entry the list already holds.
    EXPECT_TRUE(row.editor.shows("A domain has no spaces"));

    row.addEntry("*.lan");
    row.editor.back();
    // With an unsaved entry, going back takes a second step. Cancel drops the draft: the route
    // closes, nothing is written and "*.lan" is gone when the editor opens again.
    row.editor.tap("Cancel");
    EXPECT_EQ(row.editor.routes(), 2u);
    EXPECT_EQ(row.writes, 0);
    EXPECT_EQ(row.stored(), (TextList{"localhost", "bad entry"}));

    row.editor.tap(kBypass);
    row.addEntry("a-very-long-domain.example");
    row.editor.press(kBypass, "Save");
    EXPECT_EQ(row.writes, 1);
    // The new entry is cut to its first 16 characters, the limit given to the row. "bad entry"
    // survives the save, so the validator marks an old entry without blocking the list or removing
    // it.
    EXPECT_EQ(row.stored(), (TextList{"localhost", "bad entry", "a-very-long-doma"}));
    EXPECT_TRUE(row.editor.shows("3 items"));
}

} // namespace
} // namespace features::form
