#pragma once

#include "toolkit/widgets/focus_node.h"

#include <optional>

namespace toolkit {

enum class TraversalEdgeBehavior {
    // Tab past the last node comes back to the first.
    ClosedLoop,
    // Tab past the last node moves on in the enclosing scope.
    ParentScope
};

enum class TraversalDirection { Up, Down, Left, Right };

// A node that keeps the focus history of the nodes inside it, so that focus can come back to the
// one that had it last (after a popup closes, after the focused control goes away), and the
// directional moves made inside it, so that moving back returns to where a move came from.
class FocusScopeNode : public FocusNode {
public:
    explicit FocusScopeNode(std::string debugLabel = {},
                            TraversalEdgeBehavior edge = TraversalEdgeBehavior::ClosedLoop)
        : FocusNode(std::move(debugLabel)), m_edge(edge)
    {}
    ~FocusScopeNode() override;

    [[nodiscard]] bool isScope() const override { return true; }
    [[nodiscard]] TraversalEdgeBehavior edgeBehavior() const { return m_edge; }
    void setEdgeBehavior(TraversalEdgeBehavior edge) { m_edge = edge; }

    // The node inside (perhaps a scope) that had focus most recently and is still here.
    [[nodiscard]] FocusNode* focusedChild() const;
    // Focuses the most recent node inside, or the scope itself when none.
    void restoreFocus();

    struct DirectionalMove {
        TraversalDirection direction;
        FocusNode* from;
    };
    [[nodiscard]] std::vector<DirectionalMove>& directionalHistory() { return m_directional; }

private:
    friend class FocusManager;
    friend class FocusNode;
    void recordFocus(FocusNode& node);
    void forget(const FocusNode& node);

    TraversalEdgeBehavior m_edge;
    std::vector<FocusNode*> m_history;
    std::vector<DirectionalMove> m_directional;
};

} // namespace toolkit
