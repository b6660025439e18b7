#pragma once

#include "toolkit/rendering/semantics_data.h"

#include <QRectF>

#include <vector>

namespace toolkit {

// One node of the semantics tree as the last frame left it. The id stays while the render box
// that made the node stays in the tree, so that assistive technology can follow a node across
// frames.
struct SemanticsNode {
    int id = 0;
    SemanticsData data;
    // The box's bounds in the view's logical pixels.
    QRectF rect;
    SemanticsNode* parent = nullptr;
    // In paint order.
    std::vector<SemanticsNode*> children;
};

} // namespace toolkit
