#include "toolkit/widgets/ticker_mode.h"

#include "toolkit/widgets/element.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/ticker_mode_relay.h"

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

std::shared_ptr<TickerEnabled> TickerMode::relayOf(BuildContext& context)
{
    // Every context is an element.
    auto& element = static_cast<Element&>(context);
    if (!element.m_tickerRelay)
        element.m_tickerRelay = std::make_unique<TickerModeRelay>(notifierOf(context));
    return element.m_tickerRelay->notifier();
}

std::unique_ptr<Ticker> TickerMode::createTicker(BuildContext& context, Ticker::TickCallback onTick)
{
    return std::make_unique<Ticker>(context.scheduler(), std::move(onTick), relayOf(context));
}

std::unique_ptr<AnimationController>
TickerMode::createAnimationController(BuildContext& context, AnimationControllerOptions options)
{
    return std::make_unique<AnimationController>(context.scheduler(), options, relayOf(context));
}

} // namespace toolkit
