#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

enum class XbTagFill { Tinted, Solid };

// A small label in a colour (the theme's primary when none): tinted, or solid white on the
// colour with a glow of it.
class XbTag final : public toolkit::StatelessComponent {
public:
    XbTag(QString label, std::optional<toolkit::Color> color = std::nullopt,
          XbTagFill fill = XbTagFill::Tinted)
        : m_label(std::move(label)), m_color(color), m_fill(fill)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    std::optional<toolkit::Color> m_color;
    XbTagFill m_fill;
};

} // namespace xbpanel
