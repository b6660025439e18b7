/*
 * Builds a nested form sheet whose own container overrides ruleProvider with the rule to edit, so
 * that the editor page and the check for unsaved changes work on the same scoped value.
 */
#include "app/views/profiles/custom/rules/custom_rule_editor_sheet.h"

#include "app/features/form/nested_form_sheet.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/views/profiles/custom/rules/custom_rule_editor_view.h"

#include "reactive/container.h"

namespace views::profiles {

QCoro::Task<void> openCustomRuleEditor(toolkit::BuildContext& context,
                                       reactive::Container& container, std::int64_t profileId,
                                       std::optional<models::Rule> rule)
{
    features::form::NestedFormSheetOptions options;
    options.container = &container;
    // The override only seeds the sheet's scope; the stored list stays as it is until the editor
    // saves.
    options.overrides = {
        providers::ruleProvider.overrideWithValue(rule ? *rule : models::newRuleTemplate())};
    options.rootPage = [profileId](toolkit::BuildContext&, reactive::Container& scope) {
        return std::make_shared<CustomRuleEditorView>(scope, profileId);
    };
    options.changes = features::form::changesOf<models::Rule>(
        [](reactive::Container& scope) { return scope.read(providers::ruleProvider); });
    options.profileId = static_cast<int>(profileId);
    options.dialogs = container.read(providers::dialogsProvider);
    // Kept in a named local, so the task lives in this coroutine's frame across the suspension.
    auto shown = features::form::showNestedFormSheet(context, std::move(options));
    co_await shown;
}

} // namespace views::profiles
