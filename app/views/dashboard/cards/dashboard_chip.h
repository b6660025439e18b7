#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace views::dashboard {

enum class DashboardChipTone { Idle, Ok, Warn };

// A small stadium label: a version, a state, a count, with an optional dot before it.
class DashboardChip final : public toolkit::StatelessComponent {
public:
    explicit DashboardChip(QString label, DashboardChipTone tone = DashboardChipTone::Idle,
                           bool dot = false, bool large = false)
        : m_label(std::move(label)), m_tone(tone), m_dot(dot), m_large(large)
    {}

    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] DashboardChipTone tone() const { return m_tone; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    DashboardChipTone m_tone;
    bool m_dot;
    bool m_large;
};

} // namespace views::dashboard
