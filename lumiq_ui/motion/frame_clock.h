#pragma once

#include <chrono>
#include <functional>
#include <memory>

// The kit's view of the frame clock, so that motion logic can run on the toolkit's frame
// scheduler in the program and on a virtual clock in tests.
namespace lumiq {

// Calls its callback once per frame while started, with the time since it was started.
class FrameTicker {
public:
    virtual ~FrameTicker() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isTicking() const = 0;
};

class FrameClock {
public:
    using TickCallback = std::function<void(std::chrono::microseconds elapsed)>;

    virtual ~FrameClock() = default;

    [[nodiscard]] virtual std::unique_ptr<FrameTicker> createTicker(TickCallback onTick) = 0;
    // The raw time stamp of the frame being produced.
    [[nodiscard]] virtual std::chrono::microseconds currentFrameTimeStamp() const = 0;
    // True during layout and paint of a frame, when values others watch must not change.
    [[nodiscard]] virtual bool isInPersistentCallbacks() const = 0;
    // Runs `callback` once at the end of the current (or next) frame.
    virtual void addPostFrameCallback(std::function<void()> callback) = 0;
};

} // namespace lumiq
