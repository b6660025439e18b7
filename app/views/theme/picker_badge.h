#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace views::theme {

// The round badge on the custom colour swatch that says it opens a picker: an eyedropper on
// the surface one level up, ringed in the surface it sits on.
class PickerBadge final : public toolkit::StatelessComponent {
public:
    static constexpr double kSize = 20;

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace views::theme
