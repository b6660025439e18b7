#pragma once

#include "toolkit/gestures/multi_drag_gesture_recognizer.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/overlay_entry.h"
#include "toolkit/widgets/sliver_child_delegate.h"
#include "toolkit/widgets/stateful_component.h"

#include <QPointF>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace toolkit {

class AnimationController;
class CapturedScopes;
class OverlayState;
class RenderBox;
class ScrollPosition;
class Ticker;

// Wraps the lifted item: the item as built, its index, and how far it has lifted (0 to 1; it
// falls back to 0 while the item settles into its new place).
using ReorderProxyDecorator =
    std::function<ComponentPtr(ComponentPtr child, int index, Animation<double>& lift)>;

struct ReorderableListOptions {
    int itemCount = 0;
    std::function<ComponentPtr(BuildContext&, int index)> itemBuilder;
    // The item at `oldIndex` was dropped at `newIndex`, its index in the list once it has
    // moved (counted without the item at its old place). Called once per drop that moved it, as
    // it is dropped; the owner reorders its items and builds the list again, at once or later.
    // Until the list is built again the gap stays open where the item lands.
    std::function<void(int oldIndex, int newIndex)> onReorder;
    // Every item this long along the axis; of any extent without one.
    std::optional<double> itemExtent;
    // Without one the lifted item shows as built.
    ReorderProxyDecorator proxyDecorator;
    // Auto-scroll speed, in pixels a second per pixel the lifted item reaches past an edge of
    // the viewport (up to 20 pixels of reach count).
    double autoScrollerVelocityScalar = 7.0;
};

// A lazily built sliver whose items can be dragged to new places. A drag starts where a caller
// asks for it (startItemDragReorder, from a pointer press on an item, with the recogniser that
// decides when it begins): the item lifts into a proxy in the nearest overlay that follows the
// pointer along the axis, the other items slide aside to open a gap where it would land, and
// the enclosing scrollable scrolls while the proxy reaches past one of its edges. On release
// the proxy settles into the gap and the list reports the move.
class SliverReorderableList : public StatefulComponent {
public:
    explicit SliverReorderableList(ReorderableListOptions options, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const ReorderableListOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    ReorderableListOptions m_options;
};

class ReorderableItemState;

class SliverReorderableListState : public StateOf<SliverReorderableList> {
public:
    SliverReorderableListState();
    ~SliverReorderableListState() override;

    // The nearest list above the context, or none; no dependency.
    [[nodiscard]] static SliverReorderableListState* maybeOf(BuildContext& context);

    [[nodiscard]] int itemCount() const { return component().options().itemCount; }
    // Reports a move to the owner, as a drop would.
    void reorder(int oldIndex, int newIndex) const;

    // Hands the press to the recogniser; once it accepts, item `index` is dragged. Nothing
    // while another drag runs or settles.
    void startItemDragReorder(int index, const PointerEvent& down,
                              std::unique_ptr<MultiDragGestureRecognizer> recognizer);
    // Drops the drag where it started, reporting nothing.
    void cancelReorder();
    [[nodiscard]] bool isDragging() const { return m_drag.has_value(); }

    ComponentPtr build(BuildContext& context) override;

    // For the items of this list.
    void registerItem(int index, ReorderableItemState& item);
    void unregisterItem(int index, const ReorderableItemState& item);
    [[nodiscard]] double shiftOf(int index) const;
    [[nodiscard]] bool hides(int index) const;

protected:
    // The sliver of items of any extent; the toolkit's list by default.
    [[nodiscard]] virtual ComponentPtr
    buildVariableExtentSliver(SliverChildBuilderDelegate delegate);
    void didUpdateComponent(const Component& old) override;
    void dispose() override;

private:
    // Where the item at `index` stands once the dragged item is dropped at its target.
    [[nodiscard]] int placeAfterDrop(int index) const;
    class ReorderDrag;

    struct DragState {
        int index = 0;
        int target = 0;
        double extent = 0.0;
        // Where the item's box sat in view coordinates when it lifted, and its cross size.
        QPointF origin;
        double crossExtent = 0.0;
        // Pointer minus item origin at the press.
        QPointF grab;
        QPointF pointer;
        QPointF proxy;
        // Once dropped: where the proxy flies from and to.
        bool settling = false;
        // Whether the owner has built the list again since a drop that moved the item: from
        // then on its items stand in their new order, the dragged one at `target`.
        bool reordered = false;
        QPointF settleFrom;
        QPointF settleTo;
        OverlayState* overlay = nullptr;
        std::shared_ptr<OverlayEntry> entry;
        std::shared_ptr<CapturedScopes> scopes;
    };

    [[nodiscard]] std::shared_ptr<Drag> beginDrag(int index);
    void updateDrag(QPointF pointer);
    void endDrag(bool dropped);
    void finishSettle();
    void placeProxy();
    void updateTarget();
    void autoScroll(double seconds);
    [[nodiscard]] std::optional<double> edgeReach() const;
    [[nodiscard]] ScrollPosition* scrollPosition() const;
    [[nodiscard]] bool vertical() const;
    [[nodiscard]] double along(QPointF point) const;
    [[nodiscard]] QPointF withAlong(QPointF point, double value) const;
    [[nodiscard]] ComponentPtr buildProxy(BuildContext& context) const;
    // The index the dragged item has in the list as built now.
    [[nodiscard]] int draggedIndex() const;
    void refreshItems(bool animate);

    std::unique_ptr<MultiDragGestureRecognizer> m_recognizer;
    std::optional<QPointF> m_pressPosition;
    std::map<int, ReorderableItemState*> m_items;
    std::optional<DragState> m_drag;
    // The index that shows its proxy instead of itself.
    std::optional<int> m_hidden;
    // Shared with the proxy's overlay entry: a decoration listens to it for as long as the proxy
    // is built, and the overlay may drop the proxy only after this state is gone.
    std::shared_ptr<AnimationController> m_lift;
    std::unique_ptr<AnimationController> m_settle;
    std::unique_ptr<Ticker> m_scrollTicker;
    std::optional<std::chrono::microseconds> m_lastScrollTick;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace toolkit
