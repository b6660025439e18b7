#include "app/gallery/scene_text_tap.h"

#include "toolkit/rendering/render_paragraph.h"

#include <optional>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;

std::optional<QPointF> centreOfText(toolkit::RenderObject& at, const QString& wanted,
                                    const QRectF& area)
{
    std::optional<QPointF> found;
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at)) {
        const QRectF bounds =
            paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
        if (paragraph->text().toPlainText() == wanted && area.contains(bounds.center()))
            found = bounds.center();
    }
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (std::optional<QPointF> inside = centreOfText(child, wanted, area))
            found = inside;
    });
    return found;
}

} // namespace

void tapSceneText(toolkit::HeadlessView& view, const QString& text, const QRectF& area)
{
    if (const std::optional<QPointF> at = centreOfText(view.root().renderView(), text, area))
        view.tap(*at);
    view.advance(600ms);
}

} // namespace ui::gallery
