#include "toolkit/widgets/reorderable_list.h"

#include "toolkit/animation/curves.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/captured_scopes.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/sliver_list.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

using namespace std::chrono_literals;

constexpr auto kReorderLiftDuration = 250ms;
constexpr auto kReorderShiftDuration = 250ms;
// Reach past an edge beyond this scrolls no faster.
constexpr double kReorderMaxEdgeReach = 20.0;

class ReorderableListScope final : public InheritedComponent {
public:
    ReorderableListScope(SliverReorderableListState* list, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_list(list)
    {}
    [[nodiscard]] SliverReorderableListState* list() const { return m_list; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ReorderableListScope&>(old).m_list != m_list;
    }

private:
    SliverReorderableListState* m_list;
};

QPointF originOf(const RenderBox& box)
{
    return box.transformTo(nullptr).map(QPointF());
}

} // namespace

// One item of the list: it registers itself by index so that a drag can measure it, slides
// aside while a gap opens or closes across it, and hides while its proxy stands for it.
class ReorderableItem final : public StatefulComponent {
public:
    ReorderableItem(int index, SliverReorderableListState& list, std::weak_ptr<bool> listAlive,
                    ComponentPtr child, Key key)
        : StatefulComponent(std::move(key)), m_index(index), m_list(&list),
          m_listAlive(std::move(listAlive)), m_child(std::move(child))
    {}
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    int m_index;
    SliverReorderableListState* m_list;
    // The list may go before its items when the tree is torn down.
    std::weak_ptr<bool> m_listAlive;
    ComponentPtr m_child;
};

class ReorderableItemState final : public StateOf<ReorderableItem> {
public:
    ComponentPtr build(BuildContext&) override
    {
        return std::make_shared<ListenableBuilder>(*m_shift, [this](BuildContext&) -> ComponentPtr {
            const double shift = current();
            const bool vertical = m_vertical;
            ComponentPtr child = std::make_shared<Transform>(
                QTransform::fromTranslate(vertical ? 0.0 : shift, vertical ? shift : 0.0),
                component().m_child);
            // Hidden or shown, the item is built of the same components: wrappers that came
            // with the proxy and went with it would build the whole item again as it lifts
            // and again as it lands.
            const bool hidden = component().m_list->hides(component().m_index);
            return std::make_shared<PointerBarrier>(
                hidden ? PointerPolicy::Ignore : PointerPolicy::Pass,
                std::make_shared<Opacity>(hidden ? 0.0 : 1.0, std::move(child)));
        });
    }

    [[nodiscard]] RenderBox* box() const { return context().findRenderBox(); }
    [[nodiscard]] int index() const { return component().m_index; }
    [[nodiscard]] const Key& key() const { return component().key(); }

    // Moves to the shift the list gives it now, sliding there or at once.
    void follow(bool animate, bool vertical)
    {
        m_vertical = vertical;
        const double to = component().m_list->shiftOf(component().m_index);
        if (to == m_to) {
            setState();
            return;
        }
        m_from = animate ? current() : to;
        m_to = to;
        if (animate)
            m_shift->forward(0.0);
        else
            m_shift->setValue(1.0);
        setState();
    }

protected:
    void initState() override
    {
        AnimationControllerOptions options;
        options.duration = kReorderShiftDuration;
        options.value = 1.0;
        m_shift = TickerMode::createAnimationController(context(), options);
        m_from = m_to = component().m_list->shiftOf(component().m_index);
        component().m_list->registerItem(component().m_index, *this);
    }

    void didUpdateComponent(const Component& old) override
    {
        const auto& previous = static_cast<const ReorderableItem&>(old);
        if (previous.m_index == component().m_index && previous.m_list == component().m_list)
            return;
        if (!previous.m_listAlive.expired())
            previous.m_list->unregisterItem(previous.m_index, *this);
        component().m_list->registerItem(component().m_index, *this);
        // A new index is a new place: take its shift as it stands.
        m_from = m_to = component().m_list->shiftOf(component().m_index);
        m_shift->setValue(1.0);
    }

    void dispose() override
    {
        if (!component().m_listAlive.expired())
            component().m_list->unregisterItem(component().m_index, *this);
    }

private:
    [[nodiscard]] double current() const
    {
        const double t = curves::easeInOut().transform(m_shift->value());
        return m_from + (m_to - m_from) * t;
    }

    std::unique_ptr<AnimationController> m_shift;
    double m_from = 0.0;
    double m_to = 0.0;
    bool m_vertical = true;
};

std::unique_ptr<State> ReorderableItem::createState() const
{
    return std::make_unique<ReorderableItemState>();
}

class SliverReorderableListState::ReorderDrag final : public Drag {
public:
    ReorderDrag(SliverReorderableListState& list) : m_list(&list), m_alive(list.m_alive) {}

    void update(const DragUpdateDetails& details) override
    {
        if (!m_alive.expired())
            m_list->updateDrag(details.globalPosition);
    }
    void end(const DragEndDetails&) override
    {
        if (!m_alive.expired())
            m_list->endDrag(true);
    }
    void cancel() override
    {
        if (!m_alive.expired())
            m_list->endDrag(false);
    }

private:
    SliverReorderableListState* m_list;
    std::weak_ptr<bool> m_alive;
};

std::unique_ptr<State> SliverReorderableList::createState() const
{
    return std::make_unique<SliverReorderableListState>();
}

SliverReorderableListState::SliverReorderableListState() = default;
SliverReorderableListState::~SliverReorderableListState() = default;

SliverReorderableListState* SliverReorderableListState::maybeOf(BuildContext& context)
{
    const auto* scope = context.findInherited<ReorderableListScope>();
    return scope ? scope->list() : nullptr;
}

void SliverReorderableListState::reorder(int oldIndex, int newIndex) const
{
    if (component().options().onReorder)
        component().options().onReorder(oldIndex, newIndex);
}

ComponentPtr SliverReorderableListState::build(BuildContext&)
{
    const ReorderableListOptions& options = component().options();
    SliverChildBuilderDelegate delegate{
        [this, builder = options.itemBuilder](BuildContext& context, int index) -> ComponentPtr {
            ComponentPtr item = builder(context, index);
            if (!item)
                return nullptr;
            // The item's key goes on its wrapper, which the sliver matches, so that the item's
            // element can move with it; a global key stands in one place only.
            Key key = item->key().globalSlot() ? Key() : item->key();
            return std::make_shared<ReorderableItem>(index, *this, m_alive, std::move(item),
                                                     std::move(key));
        },
        options.itemCount,
        {}};
    // Once the owner builds its items in the order of a drop, every built item between the
    // drag's two places stands one place on: each keeps its element there instead of being
    // built afresh where an item of another key now stands, which drew whole cards and rows for
    // the first time again in the frame of the drop.
    if (m_drag && m_drag->reordered)
        delegate.findChildIndex =
            [this, alive = std::weak_ptr<bool>(m_alive)](const Key& key) -> std::optional<int> {
            if (alive.expired() || !m_drag || !m_drag->reordered)
                return std::nullopt;
            const auto held = std::ranges::find_if(
                m_items, [&key](const auto& entry) { return entry.second->key() == key; });
            if (held == m_items.end())
                return std::nullopt;
            // The owner builds the drop's order, or may have kept its own: only a place where
            // it builds this key now is given.
            const int at = held->first;
            const int moved = placeAfterDrop(at);
            const auto buildsKeyAt = [&](int place) {
                const ComponentPtr built = component().options().itemBuilder(context(), place);
                return built && built->key() == key;
            };
            if (buildsKeyAt(moved))
                return moved;
            if (moved != at && buildsKeyAt(at))
                return at;
            return std::nullopt;
        };
    ComponentPtr sliver;
    if (options.itemExtent)
        sliver = std::make_shared<SliverFixedExtentList>(*options.itemExtent, std::move(delegate));
    else
        sliver = buildVariableExtentSliver(std::move(delegate));
    return std::make_shared<ReorderableListScope>(this, std::move(sliver));
}

ComponentPtr
SliverReorderableListState::buildVariableExtentSliver(SliverChildBuilderDelegate delegate)
{
    return std::make_shared<SliverList>(std::move(delegate));
}

void SliverReorderableListState::didUpdateComponent(const Component&)
{
    // Built again after a drop that moved the item: the owner has its new order, so the item
    // shows at its new place and the rest close up.
    if (!m_drag || !m_drag->settling || m_drag->reordered || m_drag->target == m_drag->index)
        return;
    m_drag->reordered = true;
    m_hidden = m_drag->target;
    refreshItems(false);
    if (m_drag->entry)
        m_drag->entry->markNeedsBuild();
}

void SliverReorderableListState::dispose()
{
    *m_alive = false;
    m_alive.reset();
    if (m_lift) {
        m_lift->stop();
        m_settle->stop();
    }
    if (m_drag && m_drag->entry)
        m_drag->entry->remove();
    m_drag.reset();
    m_scrollTicker.reset();
    m_recognizer.reset();
}

void SliverReorderableListState::registerItem(int index, ReorderableItemState& item)
{
    m_items[index] = &item;
}

void SliverReorderableListState::unregisterItem(int index, const ReorderableItemState& item)
{
    const auto found = m_items.find(index);
    if (found != m_items.end() && found->second == &item)
        m_items.erase(found);
}

int SliverReorderableListState::placeAfterDrop(int index) const
{
    const int from = m_drag->index;
    const int to = m_drag->target;
    if (index == from)
        return to;
    // Those between the drag's two places close up behind it by one place.
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

double SliverReorderableListState::shiftOf(int index) const
{
    if (!m_drag || m_drag->reordered || index == m_drag->index)
        return 0.0;
    return (placeAfterDrop(index) - index) * m_drag->extent;
}

bool SliverReorderableListState::hides(int index) const
{
    return m_hidden == index;
}

void SliverReorderableListState::startItemDragReorder(
    int index, const PointerEvent& down, std::unique_ptr<MultiDragGestureRecognizer> recognizer)
{
    if (m_drag || !recognizer)
        return;
    m_recognizer = std::move(recognizer);
    m_pressPosition = down.position;
    m_recognizer->onStart = [this, index](const DragStartDetails&) { return beginDrag(index); };
    m_recognizer->addPointer(down);
}

void SliverReorderableListState::cancelReorder()
{
    if (m_drag && !m_drag->settling)
        endDrag(false);
}

bool SliverReorderableListState::vertical() const
{
    ScrollPosition* position = scrollPosition();
    return !position || axisOf(position->axisDirection()) == Axis::Vertical;
}

double SliverReorderableListState::along(QPointF point) const
{
    return vertical() ? point.y() : point.x();
}

QPointF SliverReorderableListState::withAlong(QPointF point, double value) const
{
    return vertical() ? QPointF(point.x(), value) : QPointF(value, point.y());
}

ScrollPosition* SliverReorderableListState::scrollPosition() const
{
    ScrollPosition* found = nullptr;
    EnclosingScrollable::visitEnclosing(context(), [&found](EnclosingScrollable& scrollable) {
        found = scrollable.scrollPosition();
        return found == nullptr;
    });
    return found;
}

std::shared_ptr<Drag> SliverReorderableListState::beginDrag(int index)
{
    const auto item = m_items.find(index);
    OverlayState* overlay = Overlay::of(context());
    RenderBox* box = item == m_items.end() ? nullptr : item->second->box();
    if (!overlay || !box || !box->hasSize() || !m_pressPosition)
        return nullptr;

    DragState drag;
    drag.index = drag.target = index;
    drag.origin = originOf(*box);
    drag.extent = along({box->size().width(), box->size().height()});
    drag.crossExtent = vertical() ? box->size().width() : box->size().height();
    drag.grab = *m_pressPosition - drag.origin;
    drag.pointer = *m_pressPosition;
    drag.proxy = drag.origin;
    drag.overlay = overlay;
    drag.scopes = std::make_shared<CapturedScopes>(CapturedScopes::capture(context()));
    m_drag = std::move(drag);
    m_hidden = index;

    if (!m_lift) {
        AnimationControllerOptions lift;
        lift.duration = kReorderLiftDuration;
        m_lift = TickerMode::createAnimationController(context(), lift);
        m_settle = TickerMode::createAnimationController(context(), lift);
        (void)m_settle->addListener([this] { placeProxy(); });
        (void)m_settle->addStatusListener([this] {
            if (m_settle->isCompleted())
                finishSettle();
        });
        m_scrollTicker = TickerMode::createTicker(context(), [this](FrameTime elapsed) {
            const double seconds =
                m_lastScrollTick
                    ? std::chrono::duration<double>(elapsed - *m_lastScrollTick).count()
                    : 0.0;
            m_lastScrollTick = elapsed;
            autoScroll(seconds);
        });
    }
    m_lift->forward(0.0);

    m_drag->entry =
        std::make_shared<OverlayEntry>([this, alive = std::weak_ptr<bool>(m_alive),
                                        lift = m_lift](BuildContext& context) -> ComponentPtr {
            // Held only: the decoration may listen to the lift until the overlay drops this
            // entry, after the list is gone.
            (void)lift;
            if (alive.expired() || !m_drag)
                return nullptr;
            return buildProxy(context);
        });
    overlay->insert(m_drag->entry);
    refreshItems(false);
    return std::make_shared<ReorderDrag>(*this);
}

ComponentPtr SliverReorderableListState::buildProxy(BuildContext& context) const
{
    const ReorderableListOptions& options = component().options();
    const int index = draggedIndex();
    ComponentPtr child = options.itemBuilder(context, index);
    if (options.proxyDecorator)
        child = options.proxyDecorator(std::move(child), index, *m_lift);
    // The proxy moves on every frame of the drag: on a layer of its own, a move paints none of
    // it again.
    child = std::make_shared<RepaintBoundary>(std::move(child));
    child = m_drag->scopes->wrap(std::move(child));
    // The proxy only shows: presses and focus stay with the list below.
    FocusOptions unfocusable;
    unfocusable.descendantsAreFocusable = false;
    unfocusable.canRequestFocus = false;
    child = std::make_shared<PointerBarrier>(
        PointerPolicy::Ignore, std::make_shared<Focus>(std::move(unfocusable), std::move(child)));

    QPointF overlayOrigin;
    if (const RenderBox* overlayBox = m_drag->overlay->context().findRenderBox();
        overlayBox && overlayBox->owner())
        overlayOrigin = originOf(*overlayBox);
    const QPointF at = m_drag->proxy - overlayOrigin;
    Positioned::Edges edges;
    edges.left = at.x();
    edges.top = at.y();
    const bool isVertical = vertical();
    edges.width = isVertical ? m_drag->crossExtent : m_drag->extent;
    edges.height = isVertical ? m_drag->extent : m_drag->crossExtent;
    return std::make_shared<Stack>(
        std::vector<ComponentPtr>{std::make_shared<Positioned>(edges, std::move(child))});
}

int SliverReorderableListState::draggedIndex() const
{
    return m_drag->reordered ? m_drag->target : m_drag->index;
}

void SliverReorderableListState::placeProxy()
{
    if (!m_drag)
        return;
    if (m_drag->settling) {
        const double t = curves::easeInOut().transform(m_settle->value());
        m_drag->proxy = m_drag->settleFrom + (m_drag->settleTo - m_drag->settleFrom) * t;
    } else {
        // Across the axis the proxy stays in line with the list.
        m_drag->proxy = withAlong(m_drag->origin, along(m_drag->pointer - m_drag->grab));
    }
    if (m_drag->entry)
        m_drag->entry->markNeedsBuild();
}

void SliverReorderableListState::updateDrag(QPointF pointer)
{
    if (!m_drag || m_drag->settling)
        return;
    m_drag->pointer = pointer;
    placeProxy();
    updateTarget();
    if (edgeReach() && !m_scrollTicker->isActive()) {
        m_lastScrollTick.reset();
        m_scrollTicker->start();
    }
}

void SliverReorderableListState::updateTarget()
{
    const int from = m_drag->index;
    const double centre = along(m_drag->proxy) + m_drag->extent / 2;
    // Items are compared where they would stand without the lifted one: those whose middle
    // lies before the proxy's go before it.
    std::optional<int> target;
    std::optional<int> last;
    for (const auto& [index, item] : m_items) {
        if (index == from)
            continue;
        const RenderBox* box = item->box();
        if (!box || !box->hasSize() || !box->owner())
            continue;
        const double extent = along({box->size().width(), box->size().height()});
        double middle = along(originOf(*box)) + extent / 2;
        if (index > from)
            middle -= m_drag->extent;
        const int slot = index > from ? index - 1 : index;
        if (middle >= centre) {
            target = slot;
            break;
        }
        last = slot;
    }
    int next = target ? *target : last ? *last + 1 : from;
    next = std::clamp(next, 0, std::max(0, itemCount() - 1));
    if (next == m_drag->target)
        return;
    m_drag->target = next;
    refreshItems(true);
}

std::optional<double> SliverReorderableListState::edgeReach() const
{
    ScrollPosition* position = scrollPosition();
    const RenderObject* viewport = nullptr;
    EnclosingScrollable::visitEnclosing(context(), [&viewport](EnclosingScrollable& scrollable) {
        viewport = scrollable.scrollableRenderObject();
        return viewport == nullptr;
    });
    const auto* viewportBox = dynamic_cast<const RenderBox*>(viewport);
    if (!m_drag || !position || !viewportBox || !viewportBox->hasSize())
        return std::nullopt;
    const double start = along(originOf(*viewportBox));
    const double end = start + along({viewportBox->size().width(), viewportBox->size().height()});
    const double proxyStart = along(m_drag->proxy);
    const double proxyEnd = proxyStart + m_drag->extent;
    if (proxyStart < start && position->pixels() > position->minScrollExtent())
        return -std::min(start - proxyStart, kReorderMaxEdgeReach);
    if (proxyEnd > end && position->pixels() < position->maxScrollExtent())
        return std::min(proxyEnd - end, kReorderMaxEdgeReach);
    return std::nullopt;
}

void SliverReorderableListState::autoScroll(double seconds)
{
    const std::optional<double> reach = m_drag && !m_drag->settling ? edgeReach() : std::nullopt;
    ScrollPosition* position = scrollPosition();
    if (!reach || !position) {
        m_scrollTicker->stop();
        return;
    }
    const double step = *reach * component().options().autoScrollerVelocityScalar * seconds;
    if (step != 0.0) {
        position->jumpTo(std::clamp(position->pixels() + step, position->minScrollExtent(),
                                    position->maxScrollExtent()));
    }
    // The list moved under the proxy; it is measured again once laid out.
    scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(m_alive)](FrameTime) {
        if (!alive.expired() && m_drag && !m_drag->settling)
            updateTarget();
    });
}

void SliverReorderableListState::endDrag(bool dropped)
{
    if (!m_drag || m_drag->settling)
        return;
    m_scrollTicker->stop();
    if (!dropped)
        m_drag->target = m_drag->index;
    const int from = m_drag->index;
    const int to = m_drag->target;

    // Where the gap is: before the item now at the target, or after it when moving on.
    QPointF landing = m_drag->origin;
    if (to != from) {
        const auto item = m_items.find(to);
        const RenderBox* box = item == m_items.end() ? nullptr : item->second->box();
        if (box && box->hasSize() && box->owner()) {
            const double start = along(originOf(*box));
            const double extent = along({box->size().width(), box->size().height()});
            landing =
                withAlong(m_drag->origin, to < from ? start : start + extent - m_drag->extent);
        } else {
            landing = m_drag->proxy;
        }
    } else if (const auto self = m_items.find(from); self != m_items.end()) {
        if (const RenderBox* box = self->second->box(); box && box->owner())
            landing = withAlong(m_drag->origin, along(originOf(*box)));
    }
    m_drag->settling = true;
    m_drag->settleFrom = m_drag->proxy;
    m_drag->settleTo = landing;
    // The gap stays where the item lands (or closes where a cancelled drag started) until the
    // owner builds the list in its new order; an owner that keeps its order sees its item back
    // in place once the proxy has landed.
    refreshItems(true);
    if (to != from)
        reorder(from, to);
    m_lift->reverse();
    m_settle->forward(0.0);
}

void SliverReorderableListState::finishSettle()
{
    if (!m_drag)
        return;
    if (m_drag->entry)
        m_drag->entry->remove();
    m_drag.reset();
    m_hidden.reset();
    m_pressPosition.reset();
    refreshItems(false);
}

void SliverReorderableListState::refreshItems(bool animate)
{
    const bool isVertical = vertical();
    // Copied: an item may rebuild and re-register while it follows.
    const auto items = m_items;
    for (const auto& [index, item] : items)
        item->follow(animate, isVertical);
}

} // namespace toolkit
