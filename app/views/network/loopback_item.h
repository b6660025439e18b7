#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace views::network {

// The UWP loopback exemption row: on Windows a tap starts the exemption utility that ships
// beside the executable, elevated; elsewhere there is no such exemption and the tap does
// nothing.
class LoopbackItem final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace views::network
