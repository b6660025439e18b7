#pragma once

#include "lumiq_ui/motion/frame_clock.h"

namespace toolkit {
class State;
}

namespace lumiq {

// The frame clock of a stateful component: its tickers run on the view's frame scheduler and
// follow the ticker mode above the component, so springs of a hidden subtree ask for no frames.
// It asks the state for its context only when a ticker is made, so it can be a member of the
// state from the start.
class TickerFrameClock final : public FrameClock {
public:
    explicit TickerFrameClock(toolkit::State& state) : m_state(state) {}

    [[nodiscard]] std::unique_ptr<FrameTicker> createTicker(TickCallback onTick) override;
    [[nodiscard]] std::chrono::microseconds currentFrameTimeStamp() const override;
    [[nodiscard]] bool isInPersistentCallbacks() const override;
    void addPostFrameCallback(std::function<void()> callback) override;

private:
    toolkit::State& m_state;
};

} // namespace lumiq
