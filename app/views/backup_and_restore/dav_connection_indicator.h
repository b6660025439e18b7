#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace views::backup_and_restore {

// Whether the bound WebDAV server answers, as the account row shows it: a small spinner while
// a check runs, then a dot in the success or the error colour, fading through between them.
class DavConnectionIndicator final : public toolkit::StatelessComponent {
public:
    explicit DavConnectionIndicator(std::optional<bool> reachable) : m_reachable(reachable) {}

    [[nodiscard]] std::optional<bool> reachable() const { return m_reachable; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kSize = 12;

private:
    std::optional<bool> m_reachable;
};

} // namespace views::backup_and_restore
