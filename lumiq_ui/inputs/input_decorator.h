#pragma once

#include "lumiq_ui/inputs/input_decoration.h"

#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace lumiq {

// Draws a decoration around a text input: the fill and the state's border (which animate
// between states), the hint while the text is empty, prefix and suffix texts and icons, and the
// line under the field with the error text and the counter.
class InputDecorator final : public toolkit::StatelessComponent {
public:
    struct Options {
        InputDecoration decoration;
        // Merged over the kit's body style for the hint and the affix texts.
        toolkit::TextStyle baseStyle = {};
        // Of the hint and the error text.
        toolkit::TextAlign textAlign = toolkit::TextAlign::Start;
        // -1 top, 0 centre, 1 bottom; centre for kit outlines and top otherwise when unset.
        std::optional<double> textAlignVertical = {};
        bool isFocused = false;
        bool isHovering = false;
        bool isEmpty = true;
    };

    InputDecorator(Options options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    Options m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
