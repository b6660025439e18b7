#pragma once

#include "toolkit/rendering/render_object.h"

#include <cassert>
#include <concepts>

namespace toolkit {

// A node of kind Base (a box or a sliver) that holds at most one child of kind Child: the one
// place where such a node adopts and drops its child, whichever protocol either side speaks.
template <typename Base, typename Child>
requires std::derived_from<Base, RenderObject> && std::derived_from<Child, RenderObject>
class RenderWithOneChild : public Base {
public:
    [[nodiscard]] Child* child() const { return m_child; }
    void setChild(Child* child)
    {
        if (child == m_child)
            return;
        if (m_child)
            this->dropChild(*m_child);
        m_child = child;
        if (m_child)
            this->adoptChild(*m_child);
    }

    void visitChildren(const std::function<void(RenderObject&)>& visitor) override
    {
        if (m_child)
            visitor(*m_child);
    }

protected:
    void replaceChildren(const std::vector<RenderObject*>& children) override
    {
        assert(children.size() <= 1 && "the node holds one child at most");
        auto* child = children.empty() ? nullptr : dynamic_cast<Child*>(children.front());
        assert((children.empty() || child) && "the node holds a child of another kind");
        setChild(child);
    }

private:
    Child* m_child = nullptr;
};

} // namespace toolkit
