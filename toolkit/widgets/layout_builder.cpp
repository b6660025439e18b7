/*
 * Builds a subtree during layout, once the constraints are known. Mounting gives the render box a
 * callback; layout calls it with the constraints, and it makes the builder's result the single
 * child. A later update or rebuild marks the box, so the builder runs again at the next layout.
 */
#include "toolkit/widgets/layout_builder.h"

namespace toolkit {

std::unique_ptr<Element> LayoutBuilder::createElement() const
{
    return std::make_unique<LayoutBuilderElement>();
}

std::unique_ptr<RenderBox> LayoutBuilder::createRenderBox(BuildContext&) const
{
    return std::make_unique<RenderLayoutBuilder>();
}

void RenderLayoutBuilder::markNeedsBuild()
{
    // Without this, a layout under unchanged constraints would keep the old child.
    m_builtFor.reset();
    markNeedsLayout();
}

void RenderLayoutBuilder::performLayout()
{
    if (m_callback && m_builtFor != constraints()) {
        const BoxConstraints current = constraints();
        invokeLayoutCallback([&] { m_callback(current); });
        m_builtFor = current;
    }
    RenderProxyBox::performLayout();
}

QSizeF RenderLayoutBuilder::computeDryLayout(const BoxConstraints& constraints)
{
    // The child depends on layout itself, so a dry run cannot know it.
    return constraints.smallest();
}

void LayoutBuilderElement::mount(Element* parent, ComponentPtr component, BuildOwner* owner)
{
    RenderElement::mount(parent, std::move(component), owner);
    // The component is read at each call, so the callback follows updates without being set again.
    box().setBuildCallback([this](const BoxConstraints& constraints) {
        const auto& builder = static_cast<const LayoutBuilder&>(this->component()).builder();
        setSingleChild(builder(*this, constraints));
    });
}

void LayoutBuilderElement::update(ComponentPtr component)
{
    RenderElement::update(std::move(component));
    box().markNeedsBuild();
}

void LayoutBuilderElement::performRebuild()
{
    RenderElement::performRebuild();
    box().markNeedsBuild();
}

} // namespace toolkit
