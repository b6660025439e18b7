#pragma once

#include "lumiq_ui/chrome/navigation_dock.h"
#include "lumiq_ui/chrome/navigation_dock_geometry.h"
#include "lumiq_ui/glass/liquid_glass_glow.h"
#include "lumiq_ui/motion/spring.h"
#include "lumiq_ui/motion/ticker_frame_clock.h"

#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/gestures/velocity_tracker.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

// The dock's bar alone, filling the size it is given: the glass or flat pill, the lens, the
// hover highlight and the items, with all of the dock's touch and mouse behaviour.
class FloatingNavigationBar final : public toolkit::StatefulComponent {
public:
    FloatingNavigationBar(std::vector<NavigationDockDestination> destinations, int selectedIndex,
                          std::function<void(int)> onSelected, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_destinations(std::move(destinations)),
          m_selectedIndex(selectedIndex), m_onSelected(std::move(onSelected))
    {}

    [[nodiscard]] const std::vector<NavigationDockDestination>& destinations() const
    {
        return m_destinations;
    }
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] const std::function<void(int)>& onSelected() const { return m_onSelected; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<NavigationDockDestination> m_destinations;
    int m_selectedIndex;
    std::function<void(int)> m_onSelected;
};

// Tells the layers that follow a group of springs that one of them moved.
class DockMotion final : public toolkit::ChangeNotifier {
public:
    void changed() const { notifyListeners(); }
};

class FloatingNavigationBarState final : public toolkit::StateOf<FloatingNavigationBar> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

    // What the bar shows now; the layers read these, and so can tests.
    // The lens's position in items (0 = centre of the first slot), its lift (0 resting, 1
    // lifted) and its squash.
    [[nodiscard]] const Spring& lens() const { return *m_lens; }
    [[nodiscard]] const Spring& lift() const { return *m_lift; }
    [[nodiscard]] const Spring& jelly() const { return *m_jelly; }
    // The hover highlight's position in items and its visibility.
    [[nodiscard]] const Spring& hover() const { return *m_hover; }
    [[nodiscard]] const Spring& hoverShow() const { return *m_hoverShow; }
    // The whole bar's swell (1 pressed, 0.4 hovered) and its horizontal overdrag in pixels.
    [[nodiscard]] const Spring& swell() const { return *m_swell; }
    [[nodiscard]] const Spring& stretch() const { return *m_stretch; }
    // Each item's lean towards the mouse, as a share of its slot.
    [[nodiscard]] const Spring& itemLean(int index) const { return *m_items.at(index); }
    [[nodiscard]] const LiquidGlassGlow& glow() const { return m_glow.value(); }
    [[nodiscard]] std::optional<double> hoverIndex() const { return m_hoverIndex.value(); }
    [[nodiscard]] bool lifted() const { return m_lifted; }
    // The slots of the bar at its current width.
    [[nodiscard]] DockSlots dockSlots() const;

protected:
    void initState() override;
    void didUpdateComponent(const toolkit::Component& old) override;
    void dispose() override;

private:
    [[nodiscard]] int count() const { return int(component().destinations().size()); }
    [[nodiscard]] int last() const { return std::max(count() - 1, 0); }
    [[nodiscard]] int selected() const;
    [[nodiscard]] QSizeF barSize() const;
    [[nodiscard]] bool isRightToLeft() const;
    [[nodiscard]] double fractionalIndexAt(QPointF position) const;
    [[nodiscard]] double restingLens() const;
    [[nodiscard]] std::shared_ptr<Spring> makeSpring(double value = 0.0, double rest = 0.001);
    void resizeItems();

    toolkit::ComponentPtr buildSurface(toolkit::BuildContext& context,
                                       toolkit::ComponentPtr content);
    toolkit::ComponentPtr buildLayers(toolkit::BuildContext& context, double innerWidth,
                                      double innerHeight);

    void handleHover(const toolkit::PointerEvent& event);
    void handleExit(const toolkit::PointerEvent& event);
    void hoverAt();
    void leanLens();
    void leanContent();
    void settleSwell(const toolkit::SpringDescription& spring);
    void handlePointerDown(const toolkit::PointerEvent& event);
    void handlePointerMove(const toolkit::PointerEvent& event);
    void handlePointerEnd(const toolkit::PointerEvent& event);
    void selectionClick();
    void dropLift();
    void wobble();
    void shine();
    void noteLift();
    void applyBarMotion();

    TickerFrameClock m_clock{*this};
    std::shared_ptr<Spring> m_lens;
    std::shared_ptr<Spring> m_lift;
    std::shared_ptr<Spring> m_hover;
    std::shared_ptr<Spring> m_hoverShow;
    std::shared_ptr<Spring> m_swell;
    std::shared_ptr<Spring> m_stretch;
    std::shared_ptr<Spring> m_jelly;
    std::shared_ptr<Spring> m_glowStrength;
    std::shared_ptr<Spring> m_glowSpread;
    std::vector<std::shared_ptr<Spring>> m_items;
    // Lens, lift and jelly; the hover highlight's two springs.
    DockMotion m_motion;
    DockMotion m_hoverMotion;
    toolkit::ValueNotifier<LiquidGlassGlow> m_glow;
    toolkit::ValueNotifier<std::optional<double>> m_hoverIndex;
    toolkit::ListenerSubscription m_leanSubscription;
    QPointF m_glowCentre;
    bool m_lifted = false;
    // Whether the bar was last built in glass.
    bool m_glass = false;
    std::optional<toolkit::PointerId> m_pointer;
    std::optional<int> m_dragTarget;
    double m_dragStartX = 0.0;
    bool m_dragging = false;
    bool m_dropPending = false;
    std::optional<toolkit::VelocityTracker> m_tracker;
    std::optional<QPointF> m_hoverPosition;
    toolkit::GlobalKey m_transformKey;
};

} // namespace lumiq
