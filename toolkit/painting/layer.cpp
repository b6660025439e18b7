#include "toolkit/painting/layer.h"

namespace toolkit {

void ContainerLayer::composeChildren(QPainter& painter) const
{
    for (const auto& child : m_children)
        child->compose(painter);
}

} // namespace toolkit
