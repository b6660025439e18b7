#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/stateful_component.h"

#include <optional>

namespace toolkit {

struct SelectableRegionOptions {
    // None takes the ambient selection style's, else a translucent blue.
    std::optional<Color> selectionColor;
    // Shows the region's menu (copy, select all) on a secondary click or the menu key.
    ContextMenuBuilder contextMenuBuilder;
};

// Makes the texts of its subtree selectable as one run: a drag or a Shift-click selects from
// one text into the next in reading order (the order of the tree), Ctrl+A selects everything,
// and Ctrl+C copies the selected parts, one text per line.
class SelectableRegion final : public StatefulComponent {
public:
    SelectableRegion(SelectableRegionOptions options, ComponentPtr child, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const SelectableRegionOptions& options() const { return m_options; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    SelectableRegionOptions m_options;
    ComponentPtr m_child;
};

} // namespace toolkit
