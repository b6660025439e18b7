#pragma once

#include <QPointF>

namespace toolkit {

// What a parent keeps on each child: at least where the child sits in the parent's box.
// Layouts that need more derive from it.
struct ParentData {
    virtual ~ParentData() = default;

    QPointF offset;
};

} // namespace toolkit
