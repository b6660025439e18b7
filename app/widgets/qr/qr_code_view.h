#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

namespace widgets {

// A text as a QR code a phone can read: black modules on a white rounded card whatever the
// theme, as wide as `width` allows and square. A text too long for any symbol is shown as
// selectable text instead.
class QrCodeView final : public toolkit::StatelessComponent {
public:
    QrCodeView(QString data, double width, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_data(std::move(data)), m_width(width)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_data;
    double m_width;
};

} // namespace widgets
