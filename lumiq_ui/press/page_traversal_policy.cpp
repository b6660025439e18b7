#include "lumiq_ui/press/page_traversal_policy.h"

#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/scrollable.h"

#include <cmath>
#include <functional>

namespace lumiq {
namespace {

using toolkit::TraversalDirection;

bool isVertical(TraversalDirection direction)
{
    return direction == TraversalDirection::Up || direction == TraversalDirection::Down;
}

bool liesInDirection(const QRectF& from, const QRectF& rect, TraversalDirection direction)
{
    switch (direction) {
    case TraversalDirection::Up:
        return rect.center().y() <= from.top();
    case TraversalDirection::Down:
        return rect.center().y() >= from.bottom();
    case TraversalDirection::Left:
        return rect.center().x() <= from.left();
    case TraversalDirection::Right:
        break;
    }
    return rect.center().x() >= from.right();
}

bool overlapsAcross(const QRectF& from, const QRectF& rect, TraversalDirection direction)
{
    if (isVertical(direction))
        return rect.right() > from.left() && rect.left() < from.right();
    return rect.bottom() > from.top() && rect.top() < from.bottom();
}

double distanceAlong(const QRectF& from, const QRectF& rect, TraversalDirection direction)
{
    double distance = 0;
    switch (direction) {
    case TraversalDirection::Up:
        distance = from.top() - rect.bottom();
        break;
    case TraversalDirection::Down:
        distance = rect.top() - from.bottom();
        break;
    case TraversalDirection::Left:
        distance = from.left() - rect.right();
        break;
    case TraversalDirection::Right:
        distance = rect.left() - from.right();
        break;
    }
    return std::max(distance, 0.0);
}

double distanceAcross(const QRectF& from, const QRectF& rect, TraversalDirection direction)
{
    return isVertical(direction) ? std::abs(rect.center().x() - from.center().x())
                                 : std::abs(rect.center().y() - from.center().y());
}

// Whether a scope that traversal skips lies between the node and the searched scope.
bool insideSkippedScope(const toolkit::FocusNode& node, const toolkit::FocusNode& searched)
{
    for (const toolkit::FocusNode* at = node.parent(); at && at != &searched; at = at->parent()) {
        if (at->isScope() && at->skipTraversal())
            return true;
    }
    return false;
}

void collectCandidates(toolkit::FocusNode& node, std::vector<toolkit::FocusNode*>& out)
{
    for (toolkit::FocusNode* child : node.children()) {
        // Scopes and groups hold controls; they are not controls themselves.
        if (!child->isScope() && !child->isTraversalGroup() && child->canRequestFocus() &&
            !child->skipTraversal() && child->isFocusable())
            out.push_back(child);
        collectCandidates(*child, out);
    }
}

} // namespace

bool PageTraversalPolicy::inDirection(toolkit::FocusManager& manager, TraversalDirection direction)
{
    toolkit::FocusNode* current = manager.primaryFocus();
    toolkit::FocusScopeNode* scope = current && current->isScope()
                                         ? static_cast<toolkit::FocusScopeNode*>(current)
                                     : current ? current->enclosingScope()
                                               : nullptr;
    if (!scope)
        return FocusTraversalPolicy::inDirection(manager, direction);
    if (FocusTraversalPolicy::inDirection(manager, direction))
        return true;
    toolkit::FocusNode* target = searchOutwards(*current, *scope, direction);
    if (!target)
        return false;
    // The way back is not the way this move came, so neither scope keeps its memory of it.
    scope->directionalHistory().clear();
    if (toolkit::FocusScopeNode* targetScope = target->enclosingScope())
        targetScope->directionalHistory().clear();
    target->requestFocus();
    if (toolkit::BuildContext* context = target->context()) {
        const bool towardsStart =
            direction == TraversalDirection::Up || direction == TraversalDirection::Left;
        toolkit::Scrollable::ensureVisible(
            *context, towardsStart ? toolkit::ScrollAlignmentPolicy::KeepVisibleAtStart
                                   : toolkit::ScrollAlignmentPolicy::KeepVisibleAtEnd);
    }
    return true;
}

toolkit::FocusNode* PageTraversalPolicy::searchOutwards(toolkit::FocusNode& current,
                                                        toolkit::FocusScopeNode& scope,
                                                        TraversalDirection direction) const
{
    toolkit::FocusManager* manager = current.manager();
    const toolkit::FocusNode* root = manager ? &manager->rootScope() : nullptr;
    for (toolkit::FocusScopeNode* outer = scope.enclosingScope(); outer && outer != root;
         outer = outer->enclosingScope()) {
        if (!outer->canRequestFocus() || !outer->descendantsAreFocusable())
            continue;
        std::vector<toolkit::FocusNode*> candidates;
        collectCandidates(*outer, candidates);
        std::erase_if(candidates, [&](toolkit::FocusNode* candidate) {
            return candidate == &scope || candidate->isDescendantOf(scope) ||
                   scope.isDescendantOf(*candidate) || insideSkippedScope(*candidate, *outer);
        });
        std::vector<QRectF> rects;
        for (const toolkit::FocusNode* candidate : candidates)
            rects.push_back(candidate->rect());
        if (const auto best = bestInDirection(current.rect(), direction, rects))
            return candidates[*best];
    }
    return nullptr;
}

std::optional<std::size_t>
PageTraversalPolicy::bestInDirection(const QRectF& from, TraversalDirection direction,
                                     const std::vector<QRectF>& candidates)
{
    // Lexicographic on (first, second), keeping the earliest on a full tie.
    const auto pick = [&](const std::function<bool(const QRectF&)>& eligible, bool alongFirst) {
        std::optional<std::size_t> best;
        std::pair<double, double> bestKey;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const QRectF& rect = candidates[i];
            if (!eligible(rect))
                continue;
            const double along = distanceAlong(from, rect, direction);
            const double across = distanceAcross(from, rect, direction);
            const std::pair<double, double> key =
                alongFirst ? std::pair(along, across) : std::pair(across, along);
            if (!best || key < bestKey) {
                best = i;
                bestKey = key;
            }
        }
        return best;
    };
    const auto overlapping = pick(
        [&](const QRectF& rect) {
            return liesInDirection(from, rect, direction) && overlapsAcross(from, rect, direction);
        },
        true);
    if (overlapping || isVertical(direction))
        return overlapping;
    return pick([&](const QRectF& rect) { return liesInDirection(from, rect, direction); }, false);
}

} // namespace lumiq
