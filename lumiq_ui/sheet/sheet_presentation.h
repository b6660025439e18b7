#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/route.h"

#include <QCoroTask>

#include <optional>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// How a sheet is presented. A colour replaces the sheet's surface colour (a transparent one
// makes a see-through sheet); the detents are a bottom sheet's resting heights.
struct SheetProps {
    std::optional<toolkit::Color> backgroundColor;
    std::vector<double> detents{0.5625, 0.9};
};

struct ExtendProps {
    // A full page even on a wide window.
    bool forceFull = false;
};

// How every screen opens a sheet: the window's layout class picks a bottom sheet that snaps
// between detents (mobile), or a side sheet, a form card or a page (wide). Sheets go on the
// navigator that hosts the context, so a sheet opened from a page inside a sheet covers that
// sheet; each completes with the route's result, none when the sheet is dismissed.

// A bottom sheet on the mobile layout, else a side sheet in the props' colour.
QCoro::Task<toolkit::RouteResult> showSheet(toolkit::PageBuilder builder,
                                            toolkit::BuildContext& context, SheetProps props = {});
// A bottom sheet that fits its content, resting on the props' detents.
QCoro::Task<toolkit::RouteResult> showSnapSheet(toolkit::BuildContext& context,
                                                toolkit::PageBuilder builder, SheetProps props);
// A bottom sheet on the mobile layout, else a centred form card.
QCoro::Task<toolkit::RouteResult>
showFormSheet(toolkit::PageBuilder builder, toolkit::BuildContext& context, SheetProps props = {});
QCoro::Task<toolkit::RouteResult>
showSideSheet(toolkit::BuildContext& context, toolkit::PageBuilder builder,
              std::optional<toolkit::Color> backgroundColor = std::nullopt);
// A page on the mobile layout or when forced, on the context's own navigator; else a side
// sheet.
QCoro::Task<toolkit::RouteResult> showExtendSheet(toolkit::BuildContext& context,
                                                  toolkit::PageBuilder builder,
                                                  ExtendProps props = {});

} // namespace lumiq
