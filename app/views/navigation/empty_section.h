#pragma once

#include "app/enum/app_state_enums.h"

#include "toolkit/widgets/stateless_component.h"

namespace views::navigation {

// A section whose view is not there yet: the page frame with the section's title and an empty
// body.
class EmptySection final : public toolkit::StatelessComponent {
public:
    explicit EmptySection(models::PageLabel label) : m_label(label) {}

    [[nodiscard]] models::PageLabel label() const { return m_label; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::PageLabel m_label;
};

} // namespace views::navigation
