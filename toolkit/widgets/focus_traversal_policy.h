#pragma once

#include "toolkit/widgets/focus_scope_node.h"

#include <QRectF>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace toolkit {

class FocusManager;

// How Tab, Shift+Tab and the arrows move focus. The order is reading order (rows from the top,
// each from the left), with traversal groups and nested scopes sorted as one unit among their
// siblings and then in order inside. Tab stays inside the focused scope: past its end it wraps,
// or moves on in the enclosing scope when the scope hands over. Arrows pick the nearest node in
// that direction, and a move back the way a move came returns to where it started. The kit
// subclasses it to judge directions in its own way.
//
// Each scope's order, with where its nodes were, is kept until the manager's traversal revision
// moves, so that moving among many nodes costs a look-up rather than a sort.
class FocusTraversalPolicy {
public:
    virtual ~FocusTraversalPolicy() = default;

    // A node Tab visits and where it was when its scope was last put in order.
    struct Placed {
        FocusNode* node;
        QRectF rect;
    };

    bool next(FocusManager& manager);
    bool previous(FocusManager& manager);
    // Moves focus to the nearest node in the direction inside the focused scope; says whether
    // it moved. The kit extends it to look beyond the scope when nothing lies that way in it.
    virtual bool inDirection(FocusManager& manager, TraversalDirection direction);

    // The nodes Tab visits inside a scope, in order.
    [[nodiscard]] std::vector<FocusNode*> sortedNodes(FocusNode& scope) const;

protected:
    // The node a move in a direction reaches from `from`, or none when nothing lies that way.
    // `candidates` may hold `from` itself, which is never chosen.
    [[nodiscard]] virtual FocusNode* findInDirection(const FocusNode& from,
                                                     TraversalDirection direction,
                                                     std::span<const Placed> candidates) const;
    // Puts sibling units into reading order.
    virtual void sortUnits(std::vector<FocusNode*>& units) const;

private:
    struct Order {
        std::vector<Placed> placed;
        std::unordered_map<const FocusNode*, std::size_t> indexOf;
    };

    // The scope's order, kept while the revision of the scope's manager stands; made afresh
    // (into `scratch`) for a scope outside any manager.
    const Order& orderOf(FocusNode& scope, Order& scratch) const;
    bool move(FocusManager& manager, bool forward);
    bool moveWithin(FocusScopeNode& scope, const FocusNode* anchor, bool forward);
    void gatherUnits(FocusNode& container, std::vector<FocusNode*>& units) const;
    void appendSorted(FocusNode& container, std::vector<FocusNode*>& out) const;

    mutable std::unordered_map<const FocusNode*, Order> m_orders;
    mutable std::uint64_t m_ordersRevision = 0;
};

} // namespace toolkit
