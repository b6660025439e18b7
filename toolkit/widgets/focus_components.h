#pragma once

#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_scope_node.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <optional>
#include <string>

namespace toolkit {

class BuildContext;
class Element;

enum class FocusKind { Node, Scope, TraversalGroup };

struct FocusOptions {
    FocusKind kind = FocusKind::Node;
    // A node owned elsewhere (a control that asks for focus itself); else the component owns one.
    FocusNode* node = nullptr;
    bool autofocus = false;
    std::optional<bool> canRequestFocus;
    std::optional<bool> skipTraversal;
    std::optional<bool> descendantsAreFocusable;
    TraversalEdgeBehavior edgeBehavior = TraversalEdgeBehavior::ClosedLoop;
    FocusNode::KeyHandler onKeyEvent;
    std::function<void(bool hasFocus)> onFocusChange;
    // Offered to intents raised here or below, as an Actions around the child would; shared, so
    // a control hands the same map to every build.
    std::shared_ptr<const ActionMap> actions;
    std::string debugLabel;
};

// Puts a focus node (a scope, or a traversal group) into the focus tree at its place, with the
// area of its subtree as the node's rectangle.
class Focus final : public StatefulComponent {
public:
    Focus(FocusOptions options, ComponentPtr child, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const FocusOptions& options() const { return m_options; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // The focus node nearest above the context: the one new nodes attach to.
    [[nodiscard]] static FocusNode* nodeOf(BuildContext& context);
    // The node of the nearest focus at or above an element, else the view's root scope.
    [[nodiscard]] static FocusNode* nodeAtOrAbove(const Element* element);
    // Attaches the nearest focus nodes below an element again, to what is above them now.
    static void reattachBelow(Element& element);

private:
    FocusOptions m_options;
    ComponentPtr m_child;
};

// Gives the nodes below a focus node to attach to where no Focus above does: the view's root
// scope.
class FocusParentScope final : public InheritedComponent {
public:
    FocusParentScope(FocusNode* node, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_node(node)
    {}
    [[nodiscard]] FocusNode* node() const { return m_node; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const FocusParentScope&>(old).m_node != m_node;
    }

private:
    FocusNode* m_node;
};

} // namespace toolkit
