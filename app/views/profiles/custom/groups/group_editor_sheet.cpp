/*
 * Opens the group editor as a nested form sheet whose own scope overrides proxyGroupProvider with
 * the group to edit.
 */
#include "app/views/profiles/custom/groups/group_editor_sheet.h"

#include "app/features/form/nested_form_sheet.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/views/profiles/custom/groups/group_editor_view.h"

#include "reactive/container.h"

namespace views::profiles {

models::ProxyGroup newProxyGroup()
{
    models::ProxyGroup group;
    // Only the id is set here; the other fields keep the model's defaults.
    group.id = -1;
    return group;
}

QCoro::Task<void> openGroupEditor(toolkit::BuildContext& context, reactive::Container& container,
                                  std::int64_t profileId, std::optional<models::ProxyGroup> group,
                                  features::form::QuickEditorPage quickEditor)
{
    features::form::NestedFormSheetOptions options;
    options.container = &container;
    // The override holds a copy of the group, so edits change the value in the sheet's scope and
    // not the caller's.
    options.overrides = {
        providers::proxyGroupProvider.overrideWithValue(group ? *group : newProxyGroup())};
    // The page is given the sheet's scope. With the outer container it would miss the override and
    // read another group than the one opened.
    options.rootPage = [profileId, quickEditor = std::move(quickEditor)](
                           toolkit::BuildContext&, reactive::Container& scope) {
        return std::make_shared<GroupEditorView>(scope, profileId, quickEditor);
    };
    options.changes = features::form::changesOf<models::ProxyGroup>(
        [](reactive::Container& scope) { return scope.read(providers::proxyGroupProvider); });
    options.profileId = static_cast<int>(profileId);
    options.dialogs = container.read(providers::dialogsProvider);
    auto shown = features::form::showNestedFormSheet(context, std::move(options));
    co_await shown;
}

} // namespace views::profiles
