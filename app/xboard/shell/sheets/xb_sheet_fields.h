#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <functional>

namespace toolkit {
class BuildContext;
class TextEditingController;
} // namespace toolkit

namespace xbpanel {

// The pieces every account sheet lays out the same way.

// A one-line text field labelled inside by `label`, on a keyboard for `hints`. Enter calls
// `onEnter`, when given: the sheet's submission.
[[nodiscard]] toolkit::ComponentPtr xbSheetTextField(toolkit::TextEditingController& controller,
                                                     const QString& label,
                                                     Qt::InputMethodHints hints = Qt::ImhNone,
                                                     std::function<void()> onEnter = {});

// A password field: dots while hidden, and an eye button at its end that calls `onToggle`.
// Enter calls `onEnter`, when given.
[[nodiscard]] toolkit::ComponentPtr xbSheetPasswordField(toolkit::TextEditingController& controller,
                                                         const QString& label, bool hidden,
                                                         std::function<void()> onToggle,
                                                         std::function<void()> onEnter = {});

// What a sheet's main button shows and allows.
struct XbSheetButtonState {
    // The panel has finished booting: before, the button reads "准备中…".
    bool ready = false;
    // A submission runs: the button shows a progress ring.
    bool submitting = false;
    // Something else holds the button (a line re-check).
    bool held = false;
};

// The sheet's submission while its main button takes it, else none: Enter in a field does what
// a tap on the button would.
[[nodiscard]] std::function<void()> xbSheetEnterAction(XbSheetButtonState state,
                                                       std::function<void()> submit);

// The filled button as wide as the sheet, enabled only when ready and neither submitting nor
// held.
[[nodiscard]] toolkit::ComponentPtr xbSheetMainButton(toolkit::BuildContext& context,
                                                      const QString& label,
                                                      XbSheetButtonState state,
                                                      std::function<void()> onPressed);

inline constexpr char kXbSheetPreparing[] = "准备中…";

} // namespace xbpanel
