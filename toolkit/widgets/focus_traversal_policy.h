#pragma once

#include "toolkit/widgets/focus_scope_node.h"

#include <vector>

namespace toolkit {

class FocusManager;

// How Tab, Shift+Tab and the arrows move focus. The order is reading order (rows from the top,
// each from the left), with traversal groups and nested scopes sorted as one unit among their
// siblings and then in order inside. Tab stays inside the focused scope: past its end it wraps,
// or moves on in the enclosing scope when the scope hands over. Arrows pick the nearest node in
// that direction, and a move back the way a move came returns to where it started. The kit
// subclasses it to judge directions in its own way.
class FocusTraversalPolicy {
public:
    virtual ~FocusTraversalPolicy() = default;

    bool next(FocusManager& manager);
    bool previous(FocusManager& manager);
    // Moves focus to the nearest node in the direction inside the focused scope; says whether
    // it moved. The kit extends it to look beyond the scope when nothing lies that way in it.
    virtual bool inDirection(FocusManager& manager, TraversalDirection direction);

    // The nodes Tab visits inside a scope, in order.
    [[nodiscard]] std::vector<FocusNode*> sortedNodes(FocusNode& scope) const;

protected:
    // The node a move in a direction reaches from `from`, or none when nothing lies that way.
    [[nodiscard]] virtual FocusNode*
    findInDirection(const FocusNode& from, TraversalDirection direction,
                    const std::vector<FocusNode*>& candidates) const;
    // Puts sibling units into reading order.
    virtual void sortUnits(std::vector<FocusNode*>& units) const;

private:
    bool move(FocusManager& manager, bool forward);
    bool moveWithin(FocusScopeNode& scope, const FocusNode* anchor, bool forward);
    void gatherUnits(FocusNode& container, std::vector<FocusNode*>& units) const;
    void appendSorted(FocusNode& container, std::vector<FocusNode*>& out) const;
};

} // namespace toolkit
