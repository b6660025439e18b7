#pragma once

#include "toolkit/widgets/component.h"

#include <QSizeF>

namespace toolkit {
class HeadlessView;
}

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

// The transfer, withdrawal and rules dialogs side by side over the dimming (the withdrawal alone
// on a narrow window).
[[nodiscard]] toolkit::ComponentPtr commissionDialogsScene(QSizeF size);

// The QR code of a checkout in its dialog over the payment page, once letTheQrDialogOpen has
// let the dialog come in.
[[nodiscard]] toolkit::ComponentPtr paymentQrScene(QSizeF size);
void letTheQrDialogOpen(toolkit::HeadlessView& view);

// The plans on sale under an unpaid order, two cards a row from 700 wide; or the skeleton while
// they load.
[[nodiscard]] toolkit::ComponentPtr planListScene(QSizeF size, bool loading);

// The traffic reset offer (its button inside from 840 wide, in the bottom bar below); with
// `states`, a plan without a reset beside a page whose sign-in has ended.
[[nodiscard]] toolkit::ComponentPtr trafficResetScene(QSizeF size, bool states);

// A plan's page with its description and savings: two columns from 840 wide, one over the
// bottom bar below.
[[nodiscard]] toolkit::ComponentPtr planDetailScene(QSizeF size);
// The current plan's page to renew it, with the note and three periods a row.
[[nodiscard]] toolkit::ComponentPtr planRenewalScene(QSizeF size);
// Two plan pages side by side, once checkBothCoupons has checked a code on each: accepted (its
// discount in the summary) and refused.
[[nodiscard]] toolkit::ComponentPtr planCouponsScene(QSizeF size);
void checkBothCoupons(toolkit::HeadlessView& view);
// The question before buying a plan replaces the one that still runs.
[[nodiscard]] toolkit::ComponentPtr planSwitchScene(QSizeF size);

} // namespace ui::gallery
