#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <optional>

namespace lumiq {

struct ActivityIndicatorOptions {
    // Side of the arc; none is the ambient icon size. The relay form ignores it.
    std::optional<double> size = {};
    // None is the scheme's primary.
    std::optional<toolkit::Color> color = {};
    // The page-scale loader of three hopping shapes instead of the arc.
    bool relay = false;
};

// The kit's indeterminate activity display: a small spinning arc sized like an icon, or a
// page-scale relay loader. Its phase is the clock's, so every indicator of a form moves in
// step; under reduced motion nothing travels and it pulses instead.
class ActivityIndicator final : public toolkit::StatefulComponent {
public:
    explicit ActivityIndicator(ActivityIndicatorOptions options = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(options)
    {}

    [[nodiscard]] const ActivityIndicatorOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    ActivityIndicatorOptions m_options;
};

// A 3-pixel strip that sweeps while work is in progress and grows in and out of view; gone, it
// takes no space and its sweep stops.
class LoadingBar final : public toolkit::StatefulComponent {
public:
    explicit LoadingBar(bool active, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_active(active)
    {}

    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_active;
};

inline constexpr std::chrono::milliseconds kLoadingBarGrow{240};
inline constexpr std::chrono::milliseconds kLoadingBarShrink{200};

// Hands the animation with which a container is switched in or out to the relay loaders below
// it, so that they shrink and fade with it. The animation must outlive the scope.
class ActivityPresence final : public toolkit::InheritedComponent {
public:
    ActivityPresence(toolkit::Animation<double>& animation, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_animation(&animation)
    {}

    // The animation of the nearest scope, or none.
    [[nodiscard]] static toolkit::Animation<double>* maybeOf(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const ActivityPresence&>(old).m_animation != m_animation;
    }

private:
    toolkit::Animation<double>* m_animation;
};

// The side of page-scale status artwork: 160, or 120 in windows lower than 560.
[[nodiscard]] double illustrationExtentOf(toolkit::BuildContext& context);

} // namespace lumiq
