#pragma once

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/color.h"
#include "toolkit/physics/spring_description.h"
#include "toolkit/rendering/snapshot_controller.h"
#include "toolkit/widgets/modal_route.h"

#include <chrono>
#include <memory>
#include <optional>

namespace lumiq {

class DeferredPush;
class DragBack;

// What a card route tells the bar items on its page about its motion.
struct BarItems {
    // A card route above lifts the bar out of this page.
    bool lifted = false;
    bool moving = false;
    bool shown = true;
    // How far the route above has been dragged back, while it tracks a finger.
    std::optional<double> tracking;

    bool operator==(const BarItems&) const = default;
};

// A route that moves as a card of a stack: it slides in from the trailing edge on a critically
// damped spring while the card below shifts a third of its width aside under a veil (or recedes
// in place, when the card above asks for it). While a card moves its page is painted from a
// snapshot. It keeps the route below informed of its overdrag and publishes the state of its bar
// items.
class CardRoute : public toolkit::ModalRoute {
public:
    explicit CardRoute(toolkit::RouteSettings settings = {},
                       toolkit::RequestFocus requestFocus = toolkit::RequestFocus::Yes);
    ~CardRoute() override;

    [[nodiscard]] bool opaque() const override { return true; }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override;
    // The secondary animation follows only card routes pushed above.
    [[nodiscard]] bool canTransitionTo(const toolkit::TransitionRoute& next) const override;
    // Lends no transition: the route below keeps its own.
    [[nodiscard]] TransitionBuilder delegatedTransition() const override { return {}; }

    [[nodiscard]] toolkit::ValueNotifier<BarItems>& barItems() { return m_barItems; }
    [[nodiscard]] const toolkit::ValueNotifier<bool>& receding() const { return m_receding; }
    [[nodiscard]] const toolkit::ValueNotifier<double>& nextOverdrag() const
    {
        return m_nextOverdrag;
    }
    [[nodiscard]] toolkit::SnapshotController& motionSnapshot() { return *m_motionSnapshot; }

    // Whether this card makes the card below recede instead of shifting aside.
    [[nodiscard]] virtual bool recedesPrevious() const { return false; }
    // What the bar items below follow while this card lifts them.
    [[nodiscard]] virtual std::optional<double> barTracking() const { return std::nullopt; }
    // What the card slides in with: the route's own animation, unless the route comes in
    // another way and only moves as a card when covered.
    [[nodiscard]] virtual toolkit::Animation<double>& cardEntry() const { return animation(); }
    // The corners the card is clipped to while it moves: the display's, unless the route is
    // shown inside something with corners of its own.
    [[nodiscard]] virtual toolkit::BorderRadius cardRadius(toolkit::BuildContext& context) const;
    // The drag-back and deferred push behaviour of the route, when it has them.
    [[nodiscard]] virtual DragBack* dragBackOf() { return nullptr; }
    [[nodiscard]] virtual DeferredPush* deferredPushOf() { return nullptr; }

    // Computes, stores and returns the record; a route that moves in its own way may publish
    // another one.
    virtual BarItems updateBarItems();
    void updateMotionSnapshot();
    // Drops a cached page image so that the next one is taken afresh.
    void refreshSnapshot();

    // The spring settle time of the push spring from a velocity, stepped at 1 ms.
    [[nodiscard]] static std::chrono::milliseconds
    springSettleDuration(const toolkit::SpringDescription& spring, double velocity);
    [[nodiscard]] static const toolkit::SpringDescription& pushSpring();

protected:
    std::unique_ptr<toolkit::AnimationController> createAnimationController() override;
    void install() override;
    void didPush() override;
    bool didPop(const toolkit::RouteResult& result) override;
    void didChangeNext(toolkit::Route* next) override;
    void didPopNext(toolkit::Route* next) override;
    void dispose() override;

    // The card transition around the page: its snapshot, the card's motion and, when the route
    // drags back, the gesture.
    [[nodiscard]] toolkit::ComponentPtr cardTransition(toolkit::BuildContext& context,
                                                       toolkit::Color color,
                                                       toolkit::ComponentPtr page);

    // The record this mixin computes for the route, without publishing it.
    [[nodiscard]] BarItems cardBarItems() const;
    void publishBarItems(const BarItems& items) { m_barItems.setValue(items); }

private:
    void animateTo(double target, std::optional<double> velocity = std::nullopt);
    double copyOverdrag();

    toolkit::ValueNotifier<bool> m_receding{false};
    toolkit::ValueNotifier<BarItems> m_barItems{BarItems{}};
    CardRoute* m_nextCard = nullptr;
    toolkit::ValueNotifier<double> m_nextOverdrag{0.0};
    toolkit::ValueNotifier<double>* m_nextOverdragSource = nullptr;
    toolkit::ListenerId m_nextOverdragListener = 0;
    std::shared_ptr<toolkit::SnapshotController> m_motionSnapshot;
    std::vector<std::pair<toolkit::Listenable*, toolkit::ListenerId>> m_listeners;
    std::vector<std::pair<toolkit::Animation<double>*, toolkit::ListenerId>> m_statusListeners;
};

// Whether an animation shows its route: completed, or running forward above 0, or running in
// reverse while still exactly at 1.
[[nodiscard]] bool presentIn(const toolkit::Animation<double>& animation);

} // namespace lumiq
