#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <functional>

namespace toolkit {
class BuildContext;
class TextEditingController;
} // namespace toolkit

namespace xbpanel {

// The pieces the commission dialogs share.

// The dialog's card on the `sheet` token: the centred title, the content, then the actions
// padded 20 at the sides and 16 below.
[[nodiscard]] toolkit::ComponentPtr commissionDialogFrame(toolkit::BuildContext& context,
                                                          const QString& title,
                                                          toolkit::ComponentPtr content,
                                                          toolkit::ComponentPtr actions);

// A box 50 high, filled and outlined like a field, its child centred on its left.
[[nodiscard]] toolkit::ComponentPtr compactFieldShell(toolkit::BuildContext& context,
                                                      toolkit::ComponentPtr child);

// A bare text field for a compact field shell: the shell is its fill and outline, so it adds no
// padding, fill or border of its own.
[[nodiscard]] toolkit::ComponentPtr compactTextField(toolkit::BuildContext& context,
                                                     toolkit::TextEditingController& controller,
                                                     const QString& hint,
                                                     Qt::InputMethodHints inputHints = Qt::ImhNone);

// "取消", which closes the dialog, beside the confirm button; while busy both are disabled and
// the confirm button shows a white ring instead of its label.
[[nodiscard]] toolkit::ComponentPtr commissionDialogActions(toolkit::BuildContext& context,
                                                            const QString& confirmLabel, bool busy,
                                                            std::function<void()> onConfirm);

// The commission balance, an arrow, and the account balance it goes to.
[[nodiscard]] toolkit::ComponentPtr transferRow(toolkit::BuildContext& context,
                                                double commissionYuan, double balanceYuan);

} // namespace xbpanel
