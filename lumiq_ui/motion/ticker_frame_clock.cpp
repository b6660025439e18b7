/*
 * Adapts the toolkit's tickers and frame scheduler to the frame clock interface that the springs
 * use. Tickers come from the ticker mode at the state's context, while frame time, phase and
 * post-frame callbacks are passed on from the state's scheduler.
 */
#include "lumiq_ui/motion/ticker_frame_clock.h"

#include "toolkit/widgets/state.h"
#include "toolkit/widgets/ticker_mode.h"

namespace lumiq {
namespace {

class SchedulerTicker final : public FrameTicker {
public:
    explicit SchedulerTicker(std::unique_ptr<toolkit::Ticker> ticker) : m_ticker(std::move(ticker))
    {}

    void start() override { m_ticker->start(); }
    void stop() override { m_ticker->stop(); }
    // A muted ticker is still running: starting it again would restart its clock.
    [[nodiscard]] bool isTicking() const override { return m_ticker->isActive(); }

private:
    std::unique_ptr<toolkit::Ticker> m_ticker;
};

} // namespace

std::unique_ptr<FrameTicker> TickerFrameClock::createTicker(TickCallback onTick)
{
    // Needs a state that already has its context. The callback moves into the ticker, which hands
    // it the time since start, cut to whole microseconds.
    return std::make_unique<SchedulerTicker>(toolkit::TickerMode::createTicker(
        m_state.context(), [onTick = std::move(onTick)](toolkit::FrameTime elapsed) {
            onTick(std::chrono::duration_cast<std::chrono::microseconds>(elapsed));
        }));
}

std::chrono::microseconds TickerFrameClock::currentFrameTimeStamp() const
{
    return m_state.scheduler().currentFrameTimeStamp();
}

bool TickerFrameClock::isInPersistentCallbacks() const
{
    return m_state.scheduler().phase() == toolkit::SchedulerPhase::PersistentCallbacks;
}

void TickerFrameClock::addPostFrameCallback(std::function<void()> callback)
{
    // The interface's callbacks take no argument, so the frame time is dropped here.
    m_state.scheduler().addPostFrameCallback(
        [callback = std::move(callback)](toolkit::FrameTime) { callback(); });
}

} // namespace lumiq
