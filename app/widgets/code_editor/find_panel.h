#pragma once

#include "toolkit/foundation/key_event.h"
#include "toolkit/widgets/stateful_component.h"

namespace code_editor {

class FindController;

// The bar above the code editor's text while its find controller is visible: the query with
// its counter and options, moving between matches and, unless the editor is read-only,
// replacing them. Rows stand side by side when the panel is wide enough for its text size and
// stack when it is not.
class FindPanel final : public toolkit::StatefulComponent {
public:
    // Narrower than this, scaled by the text size, the rows stack.
    static constexpr double kWideFrom = 440;

    // The controller outlives the panel; topInset is the page header's extent above it.
    FindPanel(FindController& controller, bool readOnly, double topInset = 0, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_controller(controller), m_readOnly(readOnly),
          m_topInset(topInset)
    {}

    [[nodiscard]] FindController& controller() const { return m_controller; }
    [[nodiscard]] bool readOnly() const { return m_readOnly; }
    [[nodiscard]] double topInset() const { return m_topInset; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    FindController& m_controller;
    bool m_readOnly;
    double m_topInset;
};

// Ctrl+F opens the panel in find mode and Ctrl+H in replace mode (find mode when read-only);
// the editor calls this with its keys, and the panel with its own.
toolkit::KeyEventResult handleFindShortcut(FindController& controller, bool readOnly,
                                           const toolkit::KeyEvent& event);

} // namespace code_editor
