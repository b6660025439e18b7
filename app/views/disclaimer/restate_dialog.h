#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace views::disclaimer {

// Asks the user to type the disclaimer's key sentence in the interface language, for showAlert
// (not dismissible). Closes with true on Confirm, which only a complete restatement enables,
// and with false on Cancel. Nothing typed outlives it.
class RestateDialog final : public toolkit::StatefulComponent {
public:
    RestateDialog() = default;

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

} // namespace views::disclaimer
