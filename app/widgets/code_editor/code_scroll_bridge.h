#pragma once

#include "app/widgets/code_editor/code_editor_hooks.h"
#include "toolkit/widgets/stateful_component.h"

namespace toolkit {
class ScrollController;
}

namespace widgets {

// Puts the code editor, which scrolls itself rather than through a scroll view, under a
// scrollbar made for scroll views. The controller gets one position that mirrors the editor's
// CodeScrollPosition: where the editor moves (wheel, keys, the caret), the position follows and
// tells the scrollbar from here, below it; where the position is moved (the thumb dragged, the
// track pressed, a fling), the editor follows. A pointer dragged over the text itself still
// selects, whatever the device: this adds no drag of its own.
class CodeScrollBridge final : public toolkit::StatefulComponent {
public:
    // Both borrowed; they outlive the component.
    CodeScrollBridge(CodeScrollPosition& editor, toolkit::ScrollController& controller,
                     toolkit::ComponentPtr child)
        : m_editor(&editor), m_controller(&controller), m_child(std::move(child))
    {}

    [[nodiscard]] CodeScrollPosition& editor() const { return *m_editor; }
    [[nodiscard]] toolkit::ScrollController& controller() const { return *m_controller; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    CodeScrollPosition* m_editor;
    toolkit::ScrollController* m_controller;
    toolkit::ComponentPtr m_child;
};

} // namespace widgets
