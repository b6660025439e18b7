/*
 * Works out where focus goes for next, previous and arrow moves. Each scope's nodes are flattened
 * into one reading order, with nested scopes and groups kept together, and cached until the
 * manager's traversal revision changes. Linear moves step through that order by index and may
 * continue in the enclosing scope; directional moves compare the rectangles stored with it. The
 * actual change of focus goes through requestFocus() on the chosen node.
 */
#include "toolkit/widgets/focus_traversal_policy.h"

#include "toolkit/widgets/focus_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace toolkit {

namespace {

// Such a node is placed among its siblings as one block and contributes its members to the order,
// not itself.
bool formsUnit(const FocusNode& node)
{
    return node.isScope() || node.isTraversalGroup();
}

TraversalDirection opposite(TraversalDirection direction)
{
    switch (direction) {
    case TraversalDirection::Up:
        return TraversalDirection::Down;
    case TraversalDirection::Down:
        return TraversalDirection::Up;
    case TraversalDirection::Left:
        return TraversalDirection::Right;
    case TraversalDirection::Right:
        return TraversalDirection::Left;
    }
    return direction;
}

// Whether `rect` lies wholly beyond `from` in the direction, and how far along it.
std::optional<double> distanceAlong(const QRectF& from, const QRectF& rect,
                                    TraversalDirection direction)
{
    // Lets neighbours overlap by up to half a logical pixel, so rounding in layout does not hide
    // them. Going right from an edge at 100, a left edge at 99.6 is accepted with distance -0.4,
    // while 99.4 is rejected.
    constexpr double kTolerance = 0.5;
    switch (direction) {
    case TraversalDirection::Right:
        return rect.left() >= from.right() - kTolerance ? std::optional(rect.left() - from.right())
                                                        : std::nullopt;
    case TraversalDirection::Left:
        return rect.right() <= from.left() + kTolerance ? std::optional(from.left() - rect.right())
                                                        : std::nullopt;
    case TraversalDirection::Down:
        return rect.top() >= from.bottom() - kTolerance ? std::optional(rect.top() - from.bottom())
                                                        : std::nullopt;
    case TraversalDirection::Up:
        return rect.bottom() <= from.top() + kTolerance ? std::optional(from.top() - rect.bottom())
                                                        : std::nullopt;
    }
    return std::nullopt;
}

// Whether the two rectangles overlap on the axis across the movement. Touching edges do not count:
// going right from a node spanning 0 to 20 vertically, one that starts at 20 is outside the band.
bool inBand(const QRectF& from, const QRectF& rect, TraversalDirection direction)
{
    const bool horizontal =
        direction == TraversalDirection::Left || direction == TraversalDirection::Right;
    return horizontal ? rect.top() < from.bottom() && rect.bottom() > from.top()
                      : rect.left() < from.right() && rect.right() > from.left();
}

QRectF unitRect(const FocusNode& node)
{
    QRectF rect = node.rect();
    if (!rect.isEmpty() || !formsUnit(node))
        return rect;
    // A unit without an area of its own takes the bounding box of its children, so it can still be
    // sorted by position. Null rectangles add nothing to the union.
    for (const FocusNode* child : node.children())
        rect = rect.united(unitRect(*child));
    return rect;
}

} // namespace

bool FocusTraversalPolicy::next(FocusManager& manager)
{
    return move(manager, true);
}

bool FocusTraversalPolicy::previous(FocusManager& manager)
{
    return move(manager, false);
}

bool FocusTraversalPolicy::move(FocusManager& manager, bool forward)
{
    FocusNode* current = manager.primaryFocus();
    if (!current || current->isScope()) {
        auto& scope = current ? static_cast<FocusScopeNode&>(*current) : manager.rootScope();
        // With the focus on a scope itself there is no position to step from, so the move enters
        // at the first node, or at the last when going backward.
        return moveWithin(scope, nullptr, forward);
    }
    // A focused node that is not a scope has an enclosing one, because the root of the tree is a
    // scope.
    return moveWithin(*current->enclosingScope(), current, forward);
}

// Returns the cached order of a scope, building it when needed. The reference points into the
// cache, or into scratch when the scope has no manager, so scratch must outlive its use and the
// result must not be kept across a change of the tree.
const FocusTraversalPolicy::Order& FocusTraversalPolicy::orderOf(FocusNode& scope,
                                                                 Order& scratch) const
{
    const FocusManager* manager = scope.manager();
    Order* order = &scratch;
    if (manager) {
        // One revision covers the whole cache: a change anywhere in the tree drops the orders of
        // every scope.
        if (manager->traversalRevision() != m_ordersRevision) {
            m_orders.clear();
            m_ordersRevision = manager->traversalRevision();
        }
        const auto [at, made] = m_orders.try_emplace(&scope);
        if (!made)
            return at->second;
        order = &at->second;
    }
    std::vector<FocusNode*> nodes;
    appendSorted(scope, nodes);
    order->placed.reserve(nodes.size());
    order->indexOf.reserve(nodes.size());
    for (FocusNode* node : nodes) {
        order->indexOf.emplace(node, order->placed.size());
        // The rectangle is stored along with the node, so directional searches need not ask each
        // candidate for it again.
        order->placed.push_back({node, node->rect()});
    }
    return *order;
}

bool FocusTraversalPolicy::moveWithin(FocusScopeNode& scope, const FocusNode* anchor, bool forward)
{
    Order scratch;
    const std::vector<Placed>& order = orderOf(scope, scratch).placed;
    if (order.empty())
        return false;
    // The anchor may be a nested scope being left: it stands where its members stand.
    std::optional<std::size_t> at;
    if (anchor && anchor->children().empty()) {
        const auto& indexOf = orderOf(scope, scratch).indexOf;
        if (const auto found = indexOf.find(anchor); found != indexOf.end())
            at = found->second;
    } else if (anchor) {
        // Members of a nested scope stand side by side in the outer order. Forward keeps the last
        // match and backward the first, so the step leaves the block: in a, b1, b2, c with b1 and
        // b2 in the nested scope, forward goes from b2 to c and backward from b1 to a.
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i].node == anchor || order[i].node->isDescendantOf(*anchor)) {
                if (!at || forward)
                    at = i;
            }
        }
    }
    // No anchor was given, or it is not in the order, as when a click focused a node that
    // traversal skips. The move then starts from the end it would come in by.
    if (!at) {
        (forward ? order.front() : order.back()).node->requestFocus();
        return true;
    }
    // Tested before the index is changed, since subtracting from an unsigned 0 would wrap. With
    // three nodes the edge is index 2 going forward and index 0 going backward.
    const bool atEdge = forward ? *at + 1 == order.size() : *at == 0;
    if (!atEdge) {
        order[forward ? *at + 1 : *at - 1].node->requestFocus();
        return true;
    }
    // The scope becomes the anchor in the one above, which may pass the move on in turn. A scope
    // with no enclosing scope wraps around whatever its edge behaviour.
    if (scope.edgeBehavior() == TraversalEdgeBehavior::ParentScope && scope.enclosingScope())
        return moveWithin(*scope.enclosingScope(), &scope, forward);
    (forward ? order.front() : order.back()).node->requestFocus();
    return true;
}

bool FocusTraversalPolicy::inDirection(FocusManager& manager, TraversalDirection direction)
{
    FocusNode* current = manager.primaryFocus();
    // Without a focused node there is no rectangle to measure from, so any direction acts as a
    // move to the next node.
    if (!current || current->isScope())
        return move(manager, true);
    FocusScopeNode& scope = *current->enclosingScope();
    Order scratch;
    const Order& order = orderOf(scope, scratch);
    auto& history = scope.directionalHistory();
    FocusNode* target = nullptr;
    // A move back retraces the last step instead of searching. After Right from A to B the history
    // ends with Right from A; Left then returns to A and drops the entry, even if another node
    // lies closer on the left. The entry is used only while its node is still in the traversal
    // order.
    if (!history.empty() && history.back().direction == opposite(direction) &&
        history.back().from != current && order.indexOf.contains(history.back().from)) {
        target = history.back().from;
        history.pop_back();
    } else {
        target = findInDirection(*current, direction, order.placed);
        if (!target)
            return false;
        history.push_back({direction, current});
    }
    // Without this mark setPrimaryFocus would clear the directional history of the scopes above,
    // including the entry just pushed.
    manager.m_movingInDirection = true;
    target->requestFocus();
    manager.m_movingInDirection = false;
    return true;
}

std::vector<FocusNode*> FocusTraversalPolicy::sortedNodes(FocusNode& scope) const
{
    Order scratch;
    std::vector<FocusNode*> out;
    for (const Placed& placed : orderOf(scope, scratch).placed)
        out.push_back(placed.node);
    return out;
}

FocusNode* FocusTraversalPolicy::findInDirection(const FocusNode& from,
                                                 TraversalDirection direction,
                                                 std::span<const Placed> candidates) const
{
    const QRectF origin = from.rect();
    FocusNode* best = nullptr;
    bool bestInBand = false;
    double bestAlong = std::numeric_limits<double>::max();
    double bestAcross = std::numeric_limits<double>::max();
    for (const auto& [candidate, rect] : candidates) {
        if (candidate == &from)
            continue;
        const auto along = distanceAlong(origin, rect, direction);
        if (!along)
            continue;
        // Nodes in the band beat all others, however near. From a 10 by 10 square at the origin
        // going right, a square of that size at (50, 0) wins with distance 40 over one at (12,
        // 15), whose centre is only about 19 away.
        const bool band = inBand(origin, rect, direction);
        // Once something in the band is found, nothing outside it can win.
        if (bestInBand && !band)
            continue;
        const QPointF offset = rect.center() - origin.center();
        const bool horizontal =
            direction == TraversalDirection::Left || direction == TraversalDirection::Right;
        // Within the band the nearest along the axis wins, then the best aligned; outside it
        // the nearest centre.
        const double first = band ? *along : std::hypot(offset.x(), offset.y());
        const double second = std::abs(horizontal ? offset.y() : offset.x());
        // The first node in the band replaces any best from outside it without comparing numbers,
        // as the two distances are measured differently. The strict comparisons leave a full tie
        // with the earlier node in the order.
        const bool better = (band && !bestInBand) ||
                            (band == bestInBand &&
                             (first < bestAlong || (first == bestAlong && second < bestAcross)));
        if (better) {
            best = candidate;
            bestInBand = band;
            bestAlong = first;
            bestAcross = second;
        }
    }
    return best;
}

// Puts units into reading order: rows from top to bottom, and from left to right within a row.
// Both sorts are stable, so units at equal positions keep the order in which they were gathered.
void FocusTraversalPolicy::sortUnits(std::vector<FocusNode*>& units) const
{
    std::vector<std::pair<FocusNode*, QRectF>> remaining;
    for (FocusNode* unit : units)
        remaining.emplace_back(unit, unitRect(*unit));
    std::stable_sort(remaining.begin(), remaining.end(),
                     [](const auto& a, const auto& b) { return a.second.top() < b.second.top(); });
    units.clear();
    while (!remaining.empty()) {
        // A row is every unit whose middle lies within the height of the topmost one left.
        const QRectF top = remaining.front().second;
        std::vector<std::pair<FocusNode*, QRectF>> row;
        // Works on a copy of the top rectangle, because erasing shifts the elements. If it spans 0
        // to 20, a unit from 4 to 24 has its middle at 14 and joins the row; one from 12 to 32 has
        // its middle at 22 and waits for a later row.
        std::erase_if(remaining, [&](const auto& entry) {
            const double middle = entry.second.center().y();
            if (middle < top.top() || middle > top.bottom())
                return false;
            row.push_back(entry);
            return true;
        });
        // A rectangle of negative height does not contain its own middle. Taking the topmost unit
        // anyway makes every pass shrink the list, so the loop ends.
        if (row.empty()) {
            row.push_back(remaining.front());
            remaining.erase(remaining.begin());
        }
        std::stable_sort(row.begin(), row.end(), [](const auto& a, const auto& b) {
            return a.second.left() < b.second.left();
        });
        for (const auto& entry : row)
            units.push_back(entry.first);
    }
}

void FocusTraversalPolicy::gatherUnits(FocusNode& container, std::vector<FocusNode*>& units) const
{
    for (FocusNode* child : container.children()) {
        // Not searched further here: appendSorted sorts its members separately, which keeps nodes
        // from outside from landing between them.
        if (formsUnit(*child)) {
            units.push_back(child);
            continue;
        }
        if (child->isTraversable())
            units.push_back(child);
        // Children are gathered even when the node itself is skipped, since skipTraversal affects
        // only the node that carries it.
        gatherUnits(*child, units);
    }
}

void FocusTraversalPolicy::appendSorted(FocusNode& container, std::vector<FocusNode*>& out) const
{
    std::vector<FocusNode*> units;
    gatherUnits(container, units);
    sortUnits(units);
    for (FocusNode* unit : units) {
        // Replaced by its own sorted members, to any depth; a unit with no traversable members
        // adds nothing.
        if (formsUnit(*unit))
            appendSorted(*unit, out);
        else
            out.push_back(unit);
    }
}

} // namespace toolkit
