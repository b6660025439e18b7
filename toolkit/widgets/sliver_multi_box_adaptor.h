#pragma once

#include "toolkit/rendering/render_sliver_multi_box_adaptor.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/sliver_child_delegate.h"

#include <map>

namespace toolkit {

// The base of components whose sliver builds its children lazily from a delegate. Subclasses
// name the render sliver; its element builds and drops the children as that sliver's layout
// asks.
class SliverMultiBoxAdaptorComponent : public RenderObjectComponent {
public:
    explicit SliverMultiBoxAdaptorComponent(SliverChildBuilderDelegate delegate, Key key = {})
        : RenderObjectComponent({}, std::move(key)), m_delegate(std::move(delegate))
    {}

    [[nodiscard]] const SliverChildBuilderDelegate& delegate() const { return m_delegate; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;

protected:
    // The child manager for a new render sliver: the element creating it.
    [[nodiscard]] static SliverChildManager& managerOf(BuildContext& context);

private:
    SliverChildBuilderDelegate m_delegate;
};

// Keeps the elements of the children that exist, by index, for the render sliver that asks for
// them during its layout. A sliver that keeps more per list (its own bookkeeping, a controller
// it serves) makes its element a subclass and creates it in its component's createElement().
class SliverMultiBoxAdaptorElement : public RenderElement, public SliverChildManager {
public:
    void visitChildren(const std::function<void(Element&)>& visitor) override;

    void createChild(int index) override;
    void removeChild(RenderBox& child) override;
    [[nodiscard]] std::optional<int> childCount() const override;

protected:
    void update(ComponentPtr component) override;
    void performRebuild() override;
    void unmount() override;
    std::unique_ptr<Element> forgetChild(Element& child) override;
    void childRenderBoxChanged() override;
    bool takesChildrenFromComponent() const override { return false; }

    [[nodiscard]] RenderSliverMultiBoxAdaptor& sliver() const
    {
        return static_cast<RenderSliverMultiBoxAdaptor&>(renderObject());
    }
    [[nodiscard]] const SliverChildBuilderDelegate& delegate() const
    {
        return static_cast<const SliverMultiBoxAdaptorComponent&>(component()).delegate();
    }

private:
    struct Child {
        std::unique_ptr<Element> element;
        RenderBox* box = nullptr;
    };

    void rebuildChildren();

    std::map<int, Child> m_children;
};

} // namespace toolkit
