#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>
#include <QString>

namespace xbpanel {

// The code a checkout asks the user to scan, on the dialog card, with "关闭" under it.
class PaymentQrDialog final : public toolkit::StatelessComponent {
public:
    // The code's side, in logical pixels.
    static constexpr double kQrSize = 220;

    explicit PaymentQrDialog(QString content) : m_content(std::move(content)) {}

    [[nodiscard]] const QString& content() const { return m_content; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_content;
};

// Shows the code in the brand dialog, closed by "关闭" or a tap outside; completes once closed.
QCoro::Task<void> showPaymentQrDialog(toolkit::BuildContext& context, QString content);

} // namespace xbpanel
