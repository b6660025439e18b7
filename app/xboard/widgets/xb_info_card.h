#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace xbpanel {

// An explanation on a primary-tinted card, led by its icon on a plate.
class XbInfoCard final : public toolkit::StatelessComponent {
public:
    XbInfoCard(lumiq::GlyphPtr icon, QString text)
        : m_icon(std::move(icon)), m_text(std::move(text))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_text;
};

} // namespace xbpanel
