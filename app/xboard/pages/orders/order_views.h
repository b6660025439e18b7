#pragma once

#include "app/xboard/models/order_summary.h"
#include "app/xboard/models/payment_method_item.h"

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/text_components.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace xbpanel {

// The plan name, or the generic title when the panel gives none.
[[nodiscard]] QString orderTitleOf(const OrderSummary& order);
// "2026-03-07 09:05:03", as the panel wrote it, with no zone conversion.
[[nodiscard]] QString orderTimeText(const QDateTime& createdAt);
// "手续费: 1.50%" or "手续费: ¥0.30"; none without a fee.
[[nodiscard]] std::optional<QString> paymentFeeText(const PaymentMethodItem& method);

// One line cut with an ellipsis; centred lines.
[[nodiscard]] toolkit::TextOptions xbOneLine();
[[nodiscard]] toolkit::TextOptions xbCentred();

// Rows of the order cards: the muted label, then the value right-aligned in one line.
[[nodiscard]] toolkit::ComponentPtr orderInfoRow(QString label, QString value);
// The same with a copy icon after the value; a tap on either copies.
[[nodiscard]] toolkit::ComponentPtr orderCopyableRow(QString label, QString value,
                                                     std::function<void()> onCopy);
[[nodiscard]] toolkit::ComponentPtr orderRows(std::vector<toolkit::ComponentPtr> rows);

} // namespace xbpanel
