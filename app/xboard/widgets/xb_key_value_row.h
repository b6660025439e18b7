#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

enum class XbKeyValueWeight { Plain, Emphasized };

// A label taking the free width and its value at the end, on one line: a value too long for
// its room ends in an ellipsis.
class XbKeyValueRow final : public toolkit::StatelessComponent {
public:
    XbKeyValueRow(QString label, QString value, XbKeyValueWeight weight = XbKeyValueWeight::Plain,
                  std::optional<toolkit::Color> valueColor = std::nullopt)
        : m_label(std::move(label)), m_value(std::move(value)), m_weight(weight),
          m_valueColor(valueColor)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    QString m_value;
    XbKeyValueWeight m_weight;
    std::optional<toolkit::Color> m_valueColor;
};

} // namespace xbpanel
