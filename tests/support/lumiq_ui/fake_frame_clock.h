#pragma once

#include "lumiq_ui/motion/frame_clock.h"

#include <algorithm>
#include <vector>

namespace lumiq::testing {

// A frame clock driven by hand: pump() produces frames of a fixed interval, ticking every
// started ticker with the time since its start and then running the post-frame callbacks.
class FakeFrameClock final : public FrameClock {
public:
    using Microseconds = std::chrono::microseconds;

    explicit FakeFrameClock(Microseconds interval = Microseconds(16667)) : m_interval(interval) {}

    std::unique_ptr<FrameTicker> createTicker(TickCallback onTick) override
    {
        auto ticker = std::make_unique<Ticker>(*this, std::move(onTick));
        m_tickers.push_back(ticker.get());
        return ticker;
    }

    Microseconds currentFrameTimeStamp() const override { return m_now; }
    bool isInPersistentCallbacks() const override { return m_inLayout; }
    void addPostFrameCallback(std::function<void()> callback) override
    {
        m_postFrame.push_back(std::move(callback));
    }

    // Runs `frames` frames.
    void pump(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            m_now += m_interval;
            const std::vector<Ticker*> tickers = m_tickers;
            for (Ticker* ticker : tickers) {
                if (std::find(m_tickers.begin(), m_tickers.end(), ticker) != m_tickers.end() &&
                    ticker->isTicking())
                    ticker->onTick(m_now - ticker->startedAt);
            }
            runPostFrameCallbacks();
        }
    }

    // Frames until no ticker runs, at most `limit`; returns the number run.
    int pumpUntilIdle(int limit = 10000)
    {
        int frames = 0;
        while (frames < limit && anyTicking()) {
            pump();
            ++frames;
        }
        return frames;
    }

    void setInPersistentCallbacks(bool inLayout) { m_inLayout = inLayout; }

    void runPostFrameCallbacks()
    {
        auto callbacks = std::move(m_postFrame);
        m_postFrame.clear();
        for (auto& callback : callbacks)
            callback();
    }

    [[nodiscard]] bool anyTicking() const
    {
        return std::any_of(m_tickers.begin(), m_tickers.end(),
                           [](const Ticker* t) { return t->isTicking(); });
    }
    [[nodiscard]] std::size_t pendingPostFrameCallbacks() const { return m_postFrame.size(); }

private:
    struct Ticker final : FrameTicker {
        Ticker(FakeFrameClock& clock, TickCallback callback)
            : clock(clock), onTick(std::move(callback))
        {}
        ~Ticker() override { std::erase(clock.m_tickers, this); }

        void start() override
        {
            ticking = true;
            // A ticker started during a frame sees its first tick on the next frame.
            startedAt = clock.m_now;
        }
        void stop() override { ticking = false; }
        bool isTicking() const override { return ticking; }

        FakeFrameClock& clock;
        TickCallback onTick;
        bool ticking = false;
        Microseconds startedAt{0};
    };

    Microseconds m_interval;
    Microseconds m_now{0};
    bool m_inLayout = false;
    std::vector<Ticker*> m_tickers;
    std::vector<std::function<void()>> m_postFrame;
};

} // namespace lumiq::testing
