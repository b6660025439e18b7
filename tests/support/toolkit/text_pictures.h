#pragma once

#include "toolkit/painting/offset_layer.h"
#include "toolkit/rendering/render_paragraph.h"

#include <QString>

#include <map>

namespace testing {

// The picture each text under `at` is recorded in, by its text: that of the nearest repaint
// boundary above it. A scroll that moves kept pictures leaves these the same.
inline std::map<QString, const toolkit::Layer*> textPictures(toolkit::RenderObject& at)
{
    std::map<QString, const toolkit::Layer*> found;
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at)) {
        toolkit::RenderObject* boundary = paragraph;
        while (boundary && !boundary->isRepaintBoundary())
            boundary = boundary->parent();
        if (boundary && boundary->layer() && !boundary->layer()->children().empty())
            found[paragraph->text().toPlainText()] = boundary->layer()->children().front().get();
    }
    at.visitChildren([&found](toolkit::RenderObject& child) { found.merge(textPictures(child)); });
    return found;
}

} // namespace testing
