/*
 * Turns a row's map request into a map edit page, joining the request's texts, limits and entries
 * with the dialogs and quick editor held by the struct.
 */
#include "app/features/settings_rows/collection_editors.h"

#include "app/features/form/collection_edit_view.h"

namespace features::settings_rows {

MapEditorPage CollectionEditors::mapEditor() const
{
    // Both members are captured by copy and not through `this`, so the returned function may
    // outlive the `CollectionEditors` it came from, as it does when a temporary row asks for it.
    return [dialogs = dialogs, quickEditor = quickEditor](const MapEditorRequest& request) {
        std::vector<common::KeyValue> entries;
        for (const auto& [key, value] : request.map)
            entries.emplace_back(key, value);
        return std::make_shared<form::MapEditView>(
            form::MapEditViewOptions{.title = request.title,
                                     .description = request.description,
                                     .entries = std::move(entries),
                                     .keyMaxLength = request.keyMaxLength,
                                     .valueMaxLength = request.valueMaxLength,
                                     .dialogs = dialogs,
                                     .quickEditor = quickEditor});
    };
}

} // namespace features::settings_rows
