#include "toolkit/widgets/sliver_multi_box_adaptor.h"

#include "toolkit/rendering/render_box.h"

#include <cassert>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// A box taken out by an earlier reordering stays out until layout builds its index again; a
// child kept away may be moved more than once before then.
void dropIfHeld(RenderSliverMultiBoxAdaptor& sliver, RenderBox& box)
{
    if (box.parent() == &sliver)
        sliver.dropChildBox(box);
}

} // namespace

std::unique_ptr<Element> SliverMultiBoxAdaptorComponent::createElement() const
{
    return std::make_unique<SliverMultiBoxAdaptorElement>();
}

SliverChildManager& SliverMultiBoxAdaptorComponent::managerOf(BuildContext& context)
{
    auto* element = dynamic_cast<SliverMultiBoxAdaptorElement*>(&context);
    assert(element && "a lazily built sliver is created by its own element");
    return *element;
}

void SliverMultiBoxAdaptorElement::visitChildren(const std::function<void(Element&)>& visitor)
{
    for (auto& [index, child] : m_children)
        visitor(*child.element);
}

void SliverMultiBoxAdaptorElement::createChild(int index)
{
    ComponentPtr built = delegate().build(*this, index);
    if (!built)
        return;
    auto existing = m_children.find(index);
    std::unique_ptr<Element> previous =
        existing != m_children.end() ? std::move(existing->second.element) : nullptr;
    std::unique_ptr<Element> element = updateChild(std::move(previous), std::move(built));
    auto* box = element ? dynamic_cast<RenderBox*>(element->findRenderObject()) : nullptr;
    if (!box) {
        if (element)
            deactivateChild(std::move(element));
        m_children.erase(index);
        return;
    }
    box->ensureParentData<SliverMultiBoxAdaptorParentData>().index = index;
    m_children[index] = Child{std::move(element), box};
    sliver().insertChild(*box);
}

void SliverMultiBoxAdaptorElement::removeChild(RenderBox& box)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->second.box != &box)
            continue;
        sliver().dropChildBox(box);
        std::unique_ptr<Element> element = std::move(it->second.element);
        m_children.erase(it);
        deactivateChild(std::move(element));
        return;
    }
}

std::optional<int> SliverMultiBoxAdaptorElement::childCount() const
{
    return delegate().childCount;
}

void SliverMultiBoxAdaptorElement::update(ComponentPtr component)
{
    RenderElement::update(std::move(component));
    rebuildChildren();
}

void SliverMultiBoxAdaptorElement::performRebuild()
{
    RenderElement::performRebuild();
    rebuildChildren();
}

void SliverMultiBoxAdaptorElement::rebuildChildren()
{
    // Keyed children may have moved; they keep their elements under their new index, and the
    // sliver builds its run afresh around them. A moved child takes its new index from a child
    // that stayed there (its key is gone, or it has none), which leaves.
    std::map<int, Child> moved;
    std::vector<std::pair<int, Child>> stayed;
    for (auto& [index, child] : m_children) {
        int next = index;
        const Key& key = child.element->component().key();
        if (delegate().findChildIndex && !key.isNull()) {
            if (const auto found = delegate().findChildIndex(key))
                next = *found;
        }
        if (next != index)
            moved.emplace(next, std::move(child));
        else
            stayed.emplace_back(index, std::move(child));
    }
    const bool reordered = !moved.empty();
    for (auto& [index, child] : stayed) {
        if (!moved.contains(index)) {
            moved.emplace(index, std::move(child));
            continue;
        }
        dropIfHeld(sliver(), *child.box);
        deactivateChild(std::move(child.element));
    }
    m_children = std::move(moved);
    if (reordered) {
        for (auto& [index, child] : m_children) {
            dropIfHeld(sliver(), *child.box);
            child.box->ensureParentData<SliverMultiBoxAdaptorParentData>().index = index;
        }
    }
    std::vector<int> gone;
    for (auto& [index, child] : m_children) {
        ComponentPtr built = delegate().build(*this, index);
        if (!built) {
            gone.push_back(index);
            continue;
        }
        child.element = updateChild(std::move(child.element), std::move(built));
    }
    for (int index : gone) {
        Child child = std::move(m_children.at(index));
        m_children.erase(index);
        if (!reordered)
            dropIfHeld(sliver(), *child.box);
        deactivateChild(std::move(child.element));
    }
    childRenderBoxChanged();
    sliver().markNeedsLayout();
}

void SliverMultiBoxAdaptorElement::childRenderBoxChanged()
{
    for (auto& [index, child] : m_children) {
        // A child being updated right now has lent its element out; the rebuild that updates
        // it looks at its box when done.
        if (!child.element)
            continue;
        auto* box = dynamic_cast<RenderBox*>(child.element->findRenderObject());
        if (!box || box == child.box)
            continue;
        if (child.box->parent() == &sliver())
            sliver().replaceChildBox(*child.box, *box);
        child.box = box;
    }
}

std::unique_ptr<Element> SliverMultiBoxAdaptorElement::forgetChild(Element& element)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (it->second.element.get() != &element)
            continue;
        if (it->second.box->parent() == &sliver())
            sliver().dropChildBox(*it->second.box);
        std::unique_ptr<Element> taken = std::move(it->second.element);
        m_children.erase(it);
        return taken;
    }
    return nullptr;
}

void SliverMultiBoxAdaptorElement::unmount()
{
    // The rows go first, as every other element's children do, so that a state above the list
    // disposes after the rows it built, which may still use what it holds.
    for (auto& [index, child] : m_children)
        unmountChild(std::move(child.element));
    m_children.clear();
    RenderElement::unmount();
}

} // namespace toolkit
