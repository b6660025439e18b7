#pragma once

#include "lumiq_ui/press/card_surface.h"
#include "lumiq_ui/press/interaction_states.h"
#include "lumiq_ui/press/press_sparkle.h"
#include "lumiq_ui/press/press_surface.h"

#include "reactive/timer_service.h"
#include "toolkit/gestures/tap_gesture_recognizer.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/scheduler/ticker.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/state.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace toolkit {
class AnimationController;
class CurvedAnimation;
class DefaultTextStyle;
} // namespace toolkit

namespace lumiq {

class ThemeData;

// What the host's build has looked up already and hands on, so that its surface asks no scope
// for it again.
struct PressSurfaceAmbient {
    const ThemeData& theme;
    toolkit::TextDirection direction;
};

// What a press surface keeps between builds: its presses, focus, hover and style transition.
// PressSurface's state is one; a control that works out its surface's options in its own build
// keeps one too and shows the surface itself, for one element less than a PressSurface under
// it. The host forwards its state's life to it and builds with `build`.
class PressSurfaceCore final : private CardSurfaceHandler {
public:
    explicit PressSurfaceCore(toolkit::State& host);
    ~PressSurfaceCore() override;
    PressSurfaceCore(const PressSurfaceCore&) = delete;
    PressSurfaceCore& operator=(const PressSurfaceCore&) = delete;

    // From the host's initState, with the options it starts with. The options are read until
    // the next call that passes others, so they must live that long.
    void init(const PressSurfaceOptions& options);
    void didChangeDependencies();
    // New options before a build; `statesBefore` is the states controller of the last call's.
    void update(const PressSurfaceOptions& options,
                const InteractionStatesController* statesBefore);
    // The surface over `child` for these options (which become the current ones).
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context,
                                              const PressSurfaceAmbient& ambient,
                                              const PressSurfaceOptions& options,
                                              const toolkit::ComponentPtr& child);
    void dispose();

private:
    // What a style change animates between.
    struct Style {
        std::optional<toolkit::Color> background;
        std::optional<toolkit::Color> foreground;
        toolkit::BorderSide side;

        bool operator==(const Style&) const = default;
    };

    void surfaceActivated() override;
    void surfacePointerDown(const toolkit::PointerEvent& event) override;
    void surfacePointerEnded(const toolkit::PointerEvent& event) override;
    void surfaceHovered(bool hovered) override;

    [[nodiscard]] toolkit::BuildContext& context() const { return m_host.context(); }
    void setState(const std::function<void()>& change = {});
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] double pressValue() const;
    toolkit::TapGestureRecognizer& tap();
    void report(InteractionState state, bool present);
    [[nodiscard]] bool isAndroid();
    [[nodiscard]] std::chrono::milliseconds motion(std::chrono::milliseconds duration);
    [[nodiscard]] toolkit::BorderSide effectiveSide(const ColorScheme& scheme) const;
    void updateStyle(Style next, toolkit::BuildContext& context);
    [[nodiscard]] toolkit::ComponentPtr content(const toolkit::ComponentPtr& child);
    [[nodiscard]] const std::shared_ptr<const toolkit::DefaultTextStyle>&
    textScope(const std::shared_ptr<const toolkit::TextStyle>& style,
              std::optional<toolkit::Color> foreground);
    [[nodiscard]] bool foregroundMoves() const;
    void handlePointerDown(const toolkit::PointerEvent& event);
    void handleTapDown(const toolkit::TapDetails& details);
    void handleTap();
    void activate();
    void invoke();
    void ensurePress(double value);
    void holdPress();
    void showPress();
    void releasePress();
    void pressStatusChanged();
    void cancelPress();
    void handleFocusChange(bool focused);

    toolkit::State& m_host;
    const PressSurfaceOptions* m_options = nullptr;
    // A colour at an alpha, kept while the colour stays: almost every build asks for the one
    // it asked for before, and the alpha costs a rounding.
    class AlphaOf {
    public:
        [[nodiscard]] toolkit::Color of(toolkit::Color base, double alpha);

    private:
        toolkit::Color m_base;
        double m_alpha = -1;
        toolkit::Color m_result;
    };

    // What every build reads or writes comes first and together, so that a build touches few
    // cache lines; what only presses, focus changes and animations use follows.
    AlphaOf m_hoverTint;
    AlphaOf m_ink;
    std::unique_ptr<toolkit::TapGestureRecognizer> m_tap;
    std::unique_ptr<toolkit::AnimationController> m_press;
    std::unique_ptr<toolkit::AnimationController> m_transition;
    std::unique_ptr<toolkit::CurvedAnimation> m_curve;
    Style m_style;
    std::optional<Style> m_fromStyle;
    bool m_hasStyle = false;
    bool m_building = false;
    bool m_focused = false;
    // The content's text style scope, kept while the style and foreground it shows stay.
    std::shared_ptr<const toolkit::DefaultTextStyle> m_textScope;
    std::shared_ptr<const toolkit::TextStyle> m_textScopeStyle;
    std::optional<toolkit::Color> m_textScopeForeground;
    // What the surface and its focus node are made from, changed in place by every build; the
    // surface borrows them.
    CardSurfaceOptions m_surface;
    // Taken anew whenever a build changes m_surface; zero before any change.
    std::uint64_t m_surfaceRevision = 0;
    toolkit::FocusOptions m_focus;
    std::shared_ptr<const toolkit::ActionMap> m_actions;
    PressSparkles m_sparkles;
    bool m_inkPress = false;
    bool m_held = false;
    bool m_releasing = false;
    toolkit::ListenerSubscription m_foregroundSubscription;
    toolkit::StoppedAnimation m_complete{1.0, toolkit::AnimationStatus::Completed};
    toolkit::StoppedAnimation m_released{0.0, toolkit::AnimationStatus::Dismissed};
    std::optional<toolkit::PointerId> m_activePointer;
    reactive::TimerHandle m_pressTimer;
    toolkit::ListenerSubscription m_keyFocusSubscription;
    std::shared_ptr<toolkit::TickerEnabled> m_tickerMode;
    toolkit::ListenerSubscription m_tickerSubscription;
};

} // namespace lumiq
