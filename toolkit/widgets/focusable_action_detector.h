#pragma once

#include "toolkit/gestures/mouse_cursor.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/shortcuts.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <optional>

namespace toolkit {

class FocusNode;

struct FocusableActionOptions {
    bool enabled = true;
    bool autofocus = false;
    FocusNode* focusNode = nullptr;
    ActionMap actions;
    std::optional<ShortcutMap> shortcuts;
    MouseCursor cursor = MouseCursor::Defer;
    // Whether a focus ring should show: focused, enabled, and the keyboard moved focus last.
    std::function<void(bool)> onShowFocusHighlight;
    // Whether a hover look should show: the mouse is over it and it is enabled.
    std::function<void(bool)> onShowHoverHighlight;
    std::function<void(bool)> onFocusChange;
};

// What a custom control needs to take part in focus and keys: a focus node, its actions (Enter
// and Space reach its activate action through the default shortcuts), optional shortcuts of its
// own, a hover region with a cursor, and the moments its focus and hover looks should show.
class FocusableActionDetector final : public StatefulComponent {
public:
    FocusableActionDetector(FocusableActionOptions options, ComponentPtr child, Key key = {});

    [[nodiscard]] const FocusableActionOptions& options() const { return m_options; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    FocusableActionOptions m_options;
    ComponentPtr m_child;
};

} // namespace toolkit
