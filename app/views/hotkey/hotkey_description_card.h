#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace views::hotkey {

// The card above the hot-key list that says what global hot keys do: a keyboard glyph beside
// the text, on the surface one level up.
class HotkeyDescriptionCard final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace views::hotkey
