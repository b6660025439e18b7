#include "toolkit/widgets/ticker_mode.h"

#include "toolkit/widgets/inherited_component.h"

namespace toolkit {

namespace {

class TickerModeScope final : public InheritedComponent {
public:
    TickerModeScope(bool enabled, std::shared_ptr<TickerEnabled> notifier, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_enabled(enabled), m_notifier(std::move(notifier))
    {}

    [[nodiscard]] bool enabled() const { return m_enabled; }
    [[nodiscard]] const std::shared_ptr<TickerEnabled>& notifier() const { return m_notifier; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& previous = static_cast<const TickerModeScope&>(old);
        return previous.m_enabled != m_enabled || previous.m_notifier != m_notifier;
    }

private:
    bool m_enabled;
    std::shared_ptr<TickerEnabled> m_notifier;
};

class TickerModeState final : public StateOf<TickerMode> {
public:
    ComponentPtr build(BuildContext&) override
    {
        return std::make_shared<TickerModeScope>(m_notifier->value(), m_notifier,
                                                 component().child());
    }

protected:
    void didChangeDependencies() override
    {
        const auto* above = context().dependOnInherited<TickerModeScope>();
        m_aboveEnabled = !above || above->enabled();
        refresh();
    }
    void didUpdateComponent(const Component&) override { refresh(); }

private:
    // Listeners (the tickers below) hear of the change at once; the scope tells the states
    // that asked isEnabled when it is rebuilt in this same build.
    void refresh() { m_notifier->setValue(m_aboveEnabled && component().enabled()); }

    std::shared_ptr<TickerEnabled> m_notifier = std::make_shared<TickerEnabled>(true);
    bool m_aboveEnabled = true;
};

} // namespace

std::unique_ptr<State> TickerMode::createState() const
{
    return std::make_unique<TickerModeState>();
}

bool TickerMode::isEnabled(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<TickerModeScope>();
    return !scope || scope->enabled();
}

std::shared_ptr<TickerEnabled> TickerMode::notifierOf(BuildContext& context)
{
    const auto* scope = context.findInherited<TickerModeScope>();
    return scope ? scope->notifier() : nullptr;
}

// FIXME: a ticker follows the scope it was made under for its whole life, so a state moved under
// a global key into another TickerMode still ticks or stays muted by the old one; it waits for
// elements to tell their states that they moved, which nothing needs until a screen moves a
// ticking subtree.
std::unique_ptr<Ticker> TickerMode::createTicker(BuildContext& context, Ticker::TickCallback onTick)
{
    return std::make_unique<Ticker>(context.scheduler(), std::move(onTick), notifierOf(context));
}

std::unique_ptr<AnimationController>
TickerMode::createAnimationController(BuildContext& context, AnimationControllerOptions options)
{
    return std::make_unique<AnimationController>(context.scheduler(), options, notifierOf(context));
}

} // namespace toolkit
