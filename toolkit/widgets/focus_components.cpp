#include "toolkit/widgets/focus_components.h"

#include "toolkit/rendering/render_box.h"

namespace toolkit {

namespace {

class FocusState final : public StateOf<Focus> {
public:
    ComponentPtr build(BuildContext&) override
    {
        // A rebuild around the same child hands on the scope it made before, so that the subtree
        // below is left as it is.
        if (!m_scope || m_scope->node() != &node() || m_scope->child() != component().child())
            m_scope = std::make_shared<FocusParentScope>(&node(), component().child());
        return m_scope;
    }

protected:
    void initState() override
    {
        const FocusOptions& options = component().options();
        if (!options.node)
            m_own = makeNode(options);
        configure();
        m_subscription = ListenerSubscription(node(), [this] { focusChanged(); });
    }

    void didChangeDependencies() override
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

    void didUpdateComponent(const Component&) override { configure(); }

    void dispose() override
    {
        m_subscription = {};
        m_scope.reset();
        if (m_own)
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

    FocusNode& node() const { return m_own ? *m_own : *component().options().node; }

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
    std::shared_ptr<const FocusParentScope> m_scope;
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
    const auto* scope = context.dependOnInherited<FocusParentScope>();
    return scope ? scope->node() : nullptr;
}

} // namespace toolkit
