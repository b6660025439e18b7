#pragma once

#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/ticker.h"
#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace toolkit {

// Mutes the tickers below it while disabled (a page under an opaque route, a hidden tab): they
// keep their place in their animations but ask for no frames. Scopes nest: a subtree ticks only
// when every scope above it is enabled.
//
// States make their tickers and controllers through their context (createTicker,
// createAnimationController) so that they follow the scope, also the scope of a new place when
// a global key moves them; a ticker made directly on a scheduler is never muted.
class TickerMode final : public StatefulComponent {
public:
    TickerMode(bool enabled, ComponentPtr child, Key key = {})
        : StatefulComponent(std::move(key)), m_enabled(enabled), m_child(std::move(child))
    {}

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // Whether tickers may run at the context; the context rebuilds when that changes.
    [[nodiscard]] static bool isEnabled(BuildContext& context);
    // The notifier of the nearest scope, for code that follows it by listening; none without
    // a scope (always enabled).
    [[nodiscard]] static std::shared_ptr<TickerEnabled> notifierOf(BuildContext& context);

    [[nodiscard]] static std::unique_ptr<Ticker> createTicker(BuildContext& context,
                                                              Ticker::TickCallback onTick);
    [[nodiscard]] static std::unique_ptr<AnimationController>
    createAnimationController(BuildContext& context, AnimationControllerOptions options = {});

private:
    // The notifier that the tickers made at the context follow.
    [[nodiscard]] static std::shared_ptr<TickerEnabled> relayOf(BuildContext& context);

    bool m_enabled;
    ComponentPtr m_child;
};

} // namespace toolkit
