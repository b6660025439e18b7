#pragma once

#include "app/providers/actions/backup_action.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <optional>

namespace views::backup_and_restore {

// The question what a restore brings back: profiles only, or all data. It has no buttons; a
// tap outside dismisses it.
class RestoreOptionsDialog final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// Shows the dialog over the context's navigator; none when it was dismissed. The context is
// not used once the dialog is up.
[[nodiscard]] QCoro::Task<std::optional<providers::RestoreOption>>
askRestoreOption(toolkit::BuildContext& context);

} // namespace views::backup_and_restore
