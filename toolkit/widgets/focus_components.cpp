#include "toolkit/widgets/focus_components.h"

#include "toolkit/foundation/dynamic_type.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/focus_render_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <typeinfo>

namespace toolkit {

namespace {

class FocusState final : public StateOf<Focus> {
public:
    // The node that focus nodes below attach to.
    [[nodiscard]] FocusNode& node() const { return m_own ? *m_own : *component().options().node; }

    // Attaches the node to the nearest focus node above, as it is now.
    void attachToParent()
    {
        FocusNode* parent = Focus::nodeOf(context());
        if (!parent)
            return;
        const bool first = !node().isAttached();
        node().attach(*parent);
        if (first && component().options().autofocus) {
            FocusScopeNode* scope = node().enclosingScope();
            if (!scope || !scope->focusedChild())
                node().requestFocus();
        }
    }

    // The node of the nearest focus at or above `from`, else the view's root scope. Found by
    // walking up rather than published by a scope element under every focus: the walk runs
    // when a focus is placed, while a scope element would be updated on every rebuild.
    static FocusNode* nearestNode(const Element* from)
    {
        for (const Element* at = from; at; at = at->parent()) {
            const Component& component = at->component();
            if (typeid(component) == typeid(Focus))
                return &static_cast<const FocusState&>(
                            static_cast<const StatefulElement*>(at)->state())
                            .node();
            if (typeid(component) == typeid(FocusParentScope))
                return static_cast<const FocusParentScope&>(component).node();
            if (typeid(*at) == typeid(FocusRenderElement)) {
                if (FocusNode* held = static_cast<const FocusRenderElement*>(at)->node())
                    return held;
            }
        }
        return nullptr;
    }

    // The nearest focus elements below attach to the node this one gives them; another node
    // means they attach again.
    static void reattachBelow(Element& element)
    {
        element.visitChildren([](Element& child) {
            if (hasDynamicType<Focus>(child.component()))
                static_cast<FocusState&>(static_cast<StatefulElement&>(child).state())
                    .attachToParent();
            else if (typeid(child) == typeid(FocusRenderElement) &&
                     static_cast<FocusRenderElement&>(child).node())
                static_cast<FocusRenderElement&>(child).attachToParent();
            else
                reattachBelow(child);
        });
    }

    ComponentPtr build(BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        const FocusOptions& options = component().options();
        if (!options.node)
            m_own = makeNode(options);
        m_published = &node();
        configure();
        m_subscription = ListenerSubscription(node(), [this] { focusChanged(); });
    }

    // Mounted: the first attach.
    void didChangeDependencies() override { attachToParent(); }

    // Moved under another parent (a global key): the focus node follows.
    void activate() override { attachToParent(); }

    void didUpdateComponent(const Component&) override
    {
        configure();
        if (&node() == m_published)
            return;
        m_published = &node();
        reattachBelow(static_cast<Element&>(context()));
    }

    void dispose() override
    {
        m_subscription = {};
        // A borrowed node that a focus elsewhere has taken up (the same node under a rebuilt
        // subtree, made before this one leaves) stays with that one.
        if (m_own || node().context() != &context())
            return;
        node().setRectProvider({});
        node().setContext(nullptr);
        node().setKeyHandler({});
        node().detach();
    }

private:
    static std::unique_ptr<FocusNode> makeNode(const FocusOptions& options)
    {
        if (options.kind == FocusKind::Scope)
            return std::make_unique<FocusScopeNode>(options.debugLabel, options.edgeBehavior);
        auto node = std::make_unique<FocusNode>(options.debugLabel);
        if (options.kind == FocusKind::TraversalGroup) {
            node->setTraversalGroup(true);
            node->setSkipTraversal(true);
        }
        return node;
    }

    void configure()
    {
        const FocusOptions& options = component().options();
        FocusNode& target = node();
        if (options.canRequestFocus)
            target.setCanRequestFocus(*options.canRequestFocus);
        if (options.skipTraversal)
            target.setSkipTraversal(*options.skipTraversal);
        if (options.descendantsAreFocusable)
            target.setDescendantsAreFocusable(*options.descendantsAreFocusable);
        if (options.kind == FocusKind::Scope && target.isScope())
            static_cast<FocusScopeNode&>(target).setEdgeBehavior(options.edgeBehavior);
        if (options.onKeyEvent)
            target.setKeyHandler(options.onKeyEvent);
        target.setContext(&context());
        target.setRectProvider([this] {
            const RenderBox* box = context().findRenderBox();
            if (!box || !box->hasSize())
                return QRectF();
            return box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
        });
    }

    void focusChanged()
    {
        const bool focused = node().hasFocus();
        if (focused == m_hadFocus)
            return;
        m_hadFocus = focused;
        if (component().options().onFocusChange)
            component().options().onFocusChange(focused);
    }

    std::unique_ptr<FocusNode> m_own;
    const FocusNode* m_published = nullptr;
    ListenerSubscription m_subscription;
    bool m_hadFocus = false;
};

} // namespace

std::unique_ptr<State> Focus::createState() const
{
    return std::make_unique<FocusState>();
}

FocusNode* Focus::nodeOf(BuildContext& context)
{
    // Every context is an element; a focus's own context asks for the node above its own.
    return FocusState::nearestNode(static_cast<Element&>(context).parent());
}

FocusNode* Focus::nodeAtOrAbove(const Element* element)
{
    return FocusState::nearestNode(element);
}

void Focus::reattachBelow(Element& element)
{
    FocusState::reattachBelow(element);
}

} // namespace toolkit
