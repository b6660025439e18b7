#pragma once

#include "toolkit/rendering/render_box.h"

namespace toolkit {

// A box that owns at most one child; subclasses decide where the child goes and how big it is.
class RenderSingleChildBox : public RenderBox {
public:
    [[nodiscard]] RenderBox* child() const { return m_child; }
    void setChild(RenderBox* child);

    void visitChildren(const std::function<void(RenderObject&)>& visitor) override;

protected:
    void replaceChildren(const std::vector<RenderObject*>& children) override;

private:
    RenderBox* m_child = nullptr;
};

} // namespace toolkit
