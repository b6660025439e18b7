#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace views::dashboard {

// The compact icon button of the cards: 32 × 32 whatever height its parent offers (it may
// overflow a lower one), so that buttons in headers of different heights line up. Disabled
// without a callback.
class DashboardIconButton final : public toolkit::StatelessComponent {
public:
    static constexpr double kExtent = 32;

    DashboardIconButton(lumiq::GlyphPtr icon, QString tooltip, std::function<void()> onPressed = {})
        : m_icon(std::move(icon)), m_tooltip(std::move(tooltip)), m_onPressed(std::move(onPressed))
    {}

    [[nodiscard]] const QString& tooltip() const { return m_tooltip; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_tooltip;
    std::function<void()> m_onPressed;
};

} // namespace views::dashboard
