#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace views::dashboard {

// The dashboard cards' switch: the kit switch at its own size (its tap target included),
// centred in a 52 × 32 slot of the card's layout, so that the cards line up on the track
// whatever the tap target setting.
class DashboardSwitch final : public toolkit::StatelessComponent {
public:
    static constexpr double kSlotWidth = 52;
    static constexpr double kSlotHeight = 32;

    DashboardSwitch(bool value, std::function<void(bool)> onChanged, QString label)
        : m_value(value), m_onChanged(std::move(onChanged)), m_label(std::move(label))
    {}

    [[nodiscard]] bool value() const { return m_value; }
    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
    QString m_label;
};

} // namespace views::dashboard
