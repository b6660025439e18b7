#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace views::dashboard {

// One fact of the profile detail: the label as the title and the value at the row's end, in
// the subheadline style and the secondary colour.
class InfoRow final : public toolkit::StatelessComponent {
public:
    InfoRow(QString label, toolkit::ComponentPtr value)
        : m_label(std::move(label)), m_value(std::move(value))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    toolkit::ComponentPtr m_value;
};

} // namespace views::dashboard
