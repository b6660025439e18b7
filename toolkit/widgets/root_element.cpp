/*
 * Wraps the content in a private component so that a component element can carry it: setContent
 * mounts or updates the wrapper, build takes the content out again, and childRenderBoxChanged
 * hands the child's render object to the host's root box.
 */
#include "toolkit/widgets/root_element.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

namespace {

// The root's own component: it only carries the content.
class RootComponent final : public Component {
public:
    explicit RootComponent(ComponentPtr content) : m_content(std::move(content)) {}

    [[nodiscard]] const ComponentPtr& content() const { return m_content; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override { return nullptr; }

private:
    ComponentPtr m_content;
};

} // namespace

RootElement::RootElement(BuildOwner& owner, RenderBox& rootBox)
    : m_buildOwner(owner), m_rootBox(rootBox)
{}

RootElement::~RootElement()
{
    // Unmounted here because once the base destructor runs, calls no longer reach this class's
    // overrides.
    if (isMounted())
        unmount();
}

void RootElement::setContent(ComponentPtr content)
{
    auto root = std::make_shared<RootComponent>(std::move(content));
    if (isMounted())
        update(std::move(root));
    else
        mount(nullptr, std::move(root), &m_buildOwner);
}

ComponentPtr RootElement::build()
{
    // The unchecked cast relies on setContent passing nothing but a RootComponent.
    return static_cast<const RootComponent&>(component()).content();
}

void RootElement::childRenderBoxChanged()
{
    RenderObject* node = child() ? child()->findRenderObject() : nullptr;
    std::vector<RenderObject*> nodes;
    if (node)
        nodes.push_back(node);
    m_rootBox.setChildren(nodes);
}

} // namespace toolkit
