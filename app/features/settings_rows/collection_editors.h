#pragma once

#include "app/features/form/show_quick_edit.h"
#include "app/features/settings_rows/map_editor_request.h"

namespace presentation {
class Dialogs;
}

namespace features::settings_rows {

// What the settings pages open their list and map editors with: the dialogs that ask the
// editors' questions and the code editor page of their quick edit. Both outlive every page.
struct CollectionEditors {
    presentation::Dialogs* dialogs = nullptr;
    // None: the editors offer no quick edit.
    form::QuickEditorPage quickEditor = {};

    // The map editor a row's request opens.
    [[nodiscard]] MapEditorPage mapEditor() const;
};

} // namespace features::settings_rows
