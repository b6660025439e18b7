#pragma once

#include "toolkit/rendering/render_proxy_box.h"

namespace toolkit {

enum class Excluding { No, Yes };

// Keeps its subtree from assistive technology while it is excluding; the subtree still lays
// out, paints and takes pointers.
class RenderExcludeSemantics final : public RenderProxyBox {
public:
    explicit RenderExcludeSemantics(Excluding excluding) : m_excluding(excluding) {}

    void setExcluding(Excluding excluding)
    {
        if (excluding == m_excluding)
            return;
        m_excluding = excluding;
        markNeedsSemanticsUpdate();
    }
    void visitChildrenForSemantics(const std::function<void(RenderObject&)>& visitor) override
    {
        if (m_excluding == Excluding::No)
            RenderProxyBox::visitChildrenForSemantics(visitor);
    }

private:
    Excluding m_excluding;
};

} // namespace toolkit
