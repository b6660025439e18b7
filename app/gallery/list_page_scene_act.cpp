/*
 * Drives two list pages, already mounted in a headless view, into a selection and a search by
 * tapping and typing as a user would. Time moves only in steps on the view, alternating with
 * letTheWorkArrive so that results from outside the frame loop can reach the pages. Both elements
 * must stay mounted for the whole call.
 */
#include "app/gallery/list_page_scene_act.h"

#include "app/gallery/scene_elements.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/toggles/checkbox.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"

#include <chrono>
#include <vector>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;

// Centres of the checkboxes in the order the tree is walked, which is what the indices in
// selectTwoAndSearch count on. Measured at the time of the call, so they go stale once the layout
// moves.
std::vector<QPointF> checkboxesBelow(toolkit::Element& at)
{
    std::vector<QPointF> boxes;
    visitBelow(at, [&boxes](toolkit::Element& child) {
        if (!dynamic_cast<const lumiq::Checkbox*>(&child.component()))
            return;
        if (auto* box = dynamic_cast<toolkit::RenderBox*>(child.findRenderObject()))
            boxes.push_back(
                box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center());
    });
    return boxes;
}

} // namespace

void selectTwoAndSearch(toolkit::HeadlessView& view, toolkit::Element* selecting,
                        toolkit::Element* searching, const QString& query)
{
    view.pump();
    letTheWorkArrive();
    view.advance(500ms);
    letTheWorkArrive();
    view.advance(500ms);
    if (selecting) {
        // The rows come from a database worker, which may answer after the first frames: wait
        // for the boxes themselves, or the scene would show no row ticked now and then.
        std::vector<QPointF> boxes = checkboxesBelow(*selecting);
        // Gives up after 100 rounds of 100 ms, 10 seconds of the view's time, so a list with fewer
        // than four rows ends the wait too.
        for (int round = 0; round < 100 && boxes.size() < 4; ++round) {
            letTheWorkArrive();
            view.advance(100ms);
            boxes = checkboxesBelow(*selecting);
        }
        // Zero-based, so the second and fourth boxes. With only two boxes, index 1 is tapped and 3
        // is passed over.
        for (std::size_t at : {1u, 3u})
            if (at < boxes.size()) {
                view.tap(boxes[at]);
                view.advance(100ms);
            }
    }
    if (searching)
        if (auto* frame = stateBelow<ScaffoldState>(*searching)) {
            frame->handleToSearch();
            // Lets the search field open before the text is sent to it.
            view.advance(600ms);
            view.inputMethod({}, query);
        }
    view.mouseLeave();
    view.advance(1000ms);
    letTheWorkArrive();
    view.advance(1000ms);
}

} // namespace ui::gallery
