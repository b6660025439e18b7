#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

enum class XbButtonBusy { No, Yes };

// A full-width filled button; while busy it is disabled and shows a spinner instead of its icon
// and label.
class XbPrimaryButton final : public toolkit::StatelessComponent {
public:
    XbPrimaryButton(QString label, lumiq::GlyphPtr icon, std::function<void()> onPressed,
                    XbButtonBusy busy = XbButtonBusy::No)
        : m_label(std::move(label)), m_icon(std::move(icon)), m_onPressed(std::move(onPressed)),
          m_busy(busy)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    lumiq::GlyphPtr m_icon;
    std::function<void()> m_onPressed;
    XbButtonBusy m_busy;
};

} // namespace xbpanel
