#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace ui::gallery {

inline constexpr QSizeF kOrderWideSceneSize(1280, 720);
inline constexpr QSizeF kOrderNarrowSceneSize(600, 720);

// The order list on a wide window (two tiles a row) and a narrow one, over a scripted panel.
[[nodiscard]] toolkit::ComponentPtr orderListScene(QSizeF size);
// The payment page of an unpaid order with its methods, in the wide layout; on a narrow window
// an order being opened, and one whose methods failed to load.
[[nodiscard]] toolkit::ComponentPtr orderPaymentScene(QSizeF size);
// The payment page of a paid order with its amounts.
[[nodiscard]] toolkit::ComponentPtr orderPaidScene(QSizeF size);
// The pending-order banner at the top of a page, centred from 840 wide.
[[nodiscard]] toolkit::ComponentPtr pendingBannerScene(QSizeF size);

// The commission records beside the share page; on a narrow window the share page alone.
[[nodiscard]] toolkit::ComponentPtr recordsShareScene(QSizeF size);

// The invite page above the withdrawal threshold with its links (wide), and below it (narrow).
[[nodiscard]] toolkit::ComponentPtr inviteScene(QSizeF size);

} // namespace ui::gallery
