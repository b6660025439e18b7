#pragma once

#include "app/core/helper_service_state.h"

#include "toolkit/widgets/stateless_component.h"

namespace views::network {

// The row beside the TUN switch that says whether the helper service TUN needs is installed and
// answering.
class HelperServiceItem final : public toolkit::StatelessComponent {
public:
    explicit HelperServiceItem(core::HelperServiceState state) : m_state(state) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    core::HelperServiceState m_state;
};

} // namespace views::network
