/*
 * Opens the editor over its own scope: customProxyProvider is overridden there with the starting
 * proxy, and the editor page and the change check both work on that scope. Edits therefore stay in
 * the sheet until the page stores them, and closing the sheet ends the awaited task.
 */
#include "app/views/profiles/custom/proxies/proxy_editor_sheet.h"

#include "app/features/form/nested_form_sheet.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/views/profiles/custom/proxies/proxy_editor_view.h"

#include "reactive/container.h"

namespace views::profiles {

models::CustomProxy newCustomProxy()
{
    return models::CustomProxy::create({{"name", ""}, {"type", "ss"}}, -1);
}

QCoro::Task<void> openProxyEditor(toolkit::BuildContext& context, reactive::Container& container,
                                  std::optional<models::CustomProxy> proxy,
                                  features::form::QuickEditorPage quickEditor)
{
    features::form::NestedFormSheetOptions options;
    options.container = &container;
    options.overrides = {
        providers::customProxyProvider.overrideWithValue(proxy ? *proxy : newCustomProxy())};
    options.rootPage = [quickEditor = std::move(quickEditor)](toolkit::BuildContext&,
                                                              reactive::Container& scope) {
        return std::make_shared<ProxyEditorView>(scope, quickEditor);
    };
    // The proxy is read from the scope that is handed in and not from `container`, because edits
    // land in the overridden provider.
    options.changes = features::form::changesOf<models::CustomProxy>(
        [](reactive::Container& scope) { return scope.read(providers::customProxyProvider); });
    options.dialogs = container.read(providers::dialogsProvider);
    auto shown = features::form::showNestedFormSheet(context, std::move(options));
    co_await shown;
}

} // namespace views::profiles
