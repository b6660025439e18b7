#pragma once

#include "app/widgets/code_editor/code_editor_hooks.h"
#include "lumiq_ui/popup/popup_menu_item.h"

#include <cstdint>
#include <functional>

namespace l10n {
class AppLocalizations;
}
namespace widgets {
class CodeEditorController;
}

namespace editor_page {

// Which of the editor's context actions apply: cutting and copying need a selection, cutting and
// pasting an editable text, and selecting all a selection that is not everything already.
struct ContextMenuChoices {
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
    [[nodiscard]] bool any() const { return cut || copy || paste || selectAll; }
    friend bool operator==(const ContextMenuChoices&, const ContextMenuChoices&) = default;
};

[[nodiscard]] ContextMenuChoices contextMenuChoices(widgets::EditSelection selection,
                                                    std::uint64_t textLength, bool readOnly);

// The context menu of one editor, open while its route is: choosing Select all keeps it open
// and turns it into the actions on the new selection; a change of the text, the selection or
// the focus closes it.
class EditorContextMenu final {
public:
    struct Hosting {
        // The context of the page, whose navigator shows the menu.
        toolkit::BuildContext* context = nullptr;
        std::shared_ptr<widgets::CodeEditorController> controller;
        // Whether the editor's text had the focus when the menu opened; losing it then closes.
        std::function<bool()> editorFocused;
        toolkit::Listenable* focusChanges = nullptr;
        bool readOnly = false;
    };

    // Opens the menu for the request; nothing when no action applies.
    static void show(const Hosting& hosting, const widgets::CodeContextMenuRequest& request,
                     const l10n::AppLocalizations& words);
};

} // namespace editor_page
