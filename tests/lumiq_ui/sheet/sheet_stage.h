#pragma once

#include "lumiq_ui/sheet/sheet_model.h"
#include "lumiq_ui/sheet/snap_sheet.h"

#include "tests/lumiq_ui/navigation/route_fixtures.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/paint_components.h"

#include <QCoroTask>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>

namespace lumiq::testing {

inline constexpr toolkit::Color kBarrier{0x66000000};

// A 400 × 800 window with a plain page, for sheets to open over.
struct SheetStage {
    explicit SheetStage(QSizeF size = QSizeF(400, 800))
        : nav(std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
                  return toolkit::DecoratedBox::colored(toolkit::Color(0xFFEEEEEE), nullptr);
              }),
              size)
    {}

    std::shared_ptr<SnapSheetRoute> open(SnapSheetBuilder builder, SnapSheetOptions options = {})
    {
        auto route = std::make_shared<SnapSheetRoute>(std::move(builder), kBarrier,
                                                      QStringLiteral("Close"), std::move(options));
        results.push_back(nav.navigator().push(route));
        nav.tester->pumpAndSettle();
        return route;
    }

    toolkit::HeadlessView& view() const { return *nav.view; }

    KitNavigatorView nav;
    std::vector<QCoro::Task<toolkit::RouteResult>> results;
};

// A sheet whose content is a box that fills what it is offered.
inline SnapSheetBuilder filling(toolkit::GlobalKey& key)
{
    return [&key](toolkit::BuildContext&, toolkit::ScrollController&) {
        return std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{toolkit::kInfinity, toolkit::kInfinity, toolkit::kInfinity,
                                    toolkit::kInfinity},
            toolkit::DecoratedBox::colored(toolkit::Color(0xFF3366CC), nullptr), key.key());
    };
}

// The box's rectangle in the view, through the sheet's scale and slide.
inline QRectF globalRect(const toolkit::GlobalKey& key)
{
    toolkit::RenderBox* box = key.currentRenderBox();
    return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
}

inline double extentOf(const SnapSheetRoute& route)
{
    return route.model()->currentExtent();
}

// A touch drag by `distance` (upward negative) in steps of `step` px every 16 ms, the first 20 px
// passing the slop; held still for `pause` before the finger lifts.
inline void drag(toolkit::HeadlessView& view, QPointF at, double distance, double step,
                 std::chrono::milliseconds pause = std::chrono::milliseconds(100))
{
    using std::chrono::milliseconds;
    const auto touch = toolkit::PointerDeviceKind::Touch;
    view.pointerDown(at, touch);
    double moved = 0;
    while (std::abs(moved) < std::abs(distance)) {
        const double next =
            std::copysign(std::min(std::abs(step), std::abs(distance - moved)), distance);
        moved += next;
        at.ry() += next;
        view.advance(milliseconds(16));
        view.pointerMove(at, touch);
    }
    if (pause.count() > 0) {
        view.advance(pause);
        view.pointerMove(at, touch);
    }
    view.pointerUp(at, touch);
}

} // namespace lumiq::testing
