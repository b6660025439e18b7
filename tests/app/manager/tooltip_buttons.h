#pragma once

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_object.h"
#include "toolkit/rendering/semantics_data.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace manager_test {

// A button as assistive technology finds it: its tooltip and where it lies in the view.
struct TooltipButton {
    QString tooltip;
    QRectF bounds;
};

// The buttons with a tooltip below `at`, in tree order; what lies inside a button is not
// searched further.
inline std::vector<TooltipButton> tooltipButtonsBelow(toolkit::RenderObject& at)
{
    std::vector<TooltipButton> found;
    const auto collect = [&found](auto& self, toolkit::RenderObject& object) -> void {
        const toolkit::SemanticsData* data = object.semantics();
        auto* box = dynamic_cast<toolkit::RenderBox*>(&object);
        if (data && box && !data->tooltip.isEmpty()) {
            found.push_back(
                {data->tooltip, box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()))});
            return;
        }
        object.visitChildren([&self](toolkit::RenderObject& child) { self(self, child); });
    };
    collect(collect, at);
    return found;
}

} // namespace manager_test
