#pragma once

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

#include <functional>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

struct XbTokens;

using XbSheetBuilder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&)>;

// How a panel sheet shows on a window of a width.
enum class XbSheetForm {
    // Centred on the root navigator, above every page and sheet.
    Dialog,
    // From the bottom edge of the nearest navigator, fitted to its content.
    BottomSheet,
};

inline constexpr double kXbSheetDialogFromWidth = 600;
inline constexpr double kXbSheetDialogMaxWidth = 380;
inline constexpr double kXbSheetDialogHeightShare = 0.86;
inline constexpr double kXbSheetDialogRadius = 22;
inline constexpr double kXbSheetDialogTopGap = 16;

[[nodiscard]] XbSheetForm xbSheetFormFor(double windowWidth);
// The fixed token set of the ambient kit theme's brightness, whose sheet colour the sheets
// take; a brand theme above the context does not change it.
[[nodiscard]] const XbTokens& xbSheetTokens(toolkit::BuildContext& context);

// Opens a panel sheet in the brand theme of the context's brand colour: a dismissible dialog
// with the sheet colour from 600 wide, else a bottom sheet with a drag handle that is dragged or
// tapped away. Completes with the sheet's result once it is closed, none when dismissed.
QCoro::Task<toolkit::RouteResult> showXbSheet(toolkit::BuildContext& context,
                                              XbSheetBuilder builder);

} // namespace xbpanel
