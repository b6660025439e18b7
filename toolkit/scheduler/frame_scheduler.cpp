/*
 * Runs frames from a single pending timer, in three phases over separate callback stores. Asking
 * for a one-shot callback also arms the timer, while persistent and post-frame callbacks wait for
 * a frame requested elsewhere. The one-shot and post-frame stores are emptied before they run, so
 * a callback that registers itself again waits for the next frame.
 */
#include "toolkit/scheduler/frame_scheduler.h"

#include "toolkit/foundation/toolkit_defaults.h"

#include <cassert>

namespace toolkit {

FrameScheduler::FrameScheduler(reactive::TimerService& timers) : m_timers(timers) {}

int FrameScheduler::scheduleFrameCallback(FrameCallback callback)
{
    const int id = m_nextCallbackId++;
    m_transient.emplace(id, std::move(callback));
    scheduleFrame();
    return id;
}

void FrameScheduler::cancelFrameCallback(int id)
{
    m_transient.erase(id);
}

int FrameScheduler::addPersistentFrameCallback(FrameCallback callback)
{
    const int id = m_nextCallbackId++;
    m_persistent.emplace(id, std::move(callback));
    return id;
}

void FrameScheduler::removePersistentFrameCallback(int id)
{
    m_persistent.erase(id);
}

void FrameScheduler::addPostFrameCallback(FrameCallback callback)
{
    m_postFrame.push_back(std::move(callback));
}

void FrameScheduler::scheduleFrame()
{
    if (m_pendingFrame.isPending())
        return;
    // Asked during a frame, the next one comes one interval after this one started.
    auto delay = FrameTime{0};
    if (m_lastFrameStart) {
        // Were the interval 16 ms, a request at 105 after a frame begun at 100 would wait 11 ms.
        // One at 130 is overdue, and max turns the negative delay into 0.
        const auto due = *m_lastFrameStart + defaults::kFrameInterval;
        delay = std::max(FrameTime{0}, due - m_timers.now());
    }
    m_pendingFrame = m_timers.schedule(delay, [this] { handleFrame(m_timers.now()); });
}

void FrameScheduler::handleFrame(FrameTime timeStamp)
{
    // Frames do not nest: a callback must not call handleFrame.
    assert(m_phase == SchedulerPhase::Idle);
    // A direct call can come before the timer fires; cancelling keeps that request from running a
    // second frame.
    m_pendingFrame.cancel();
    m_timeStamp = timeStamp;
    m_lastFrameStart = timeStamp;
    ++m_frameCount;

    m_phase = SchedulerPhase::TransientCallbacks;
    auto transient = std::exchange(m_transient, {});
    // Ids only rise and the map is sorted by them, so callbacks run in the order they were
    // requested.
    for (auto& [id, callback] : transient)
        callback(timeStamp);

    m_phase = SchedulerPhase::PersistentCallbacks;
    for (auto& [id, callback] : m_persistent)
        callback(timeStamp);

    m_phase = SchedulerPhase::PostFrameCallbacks;
    auto postFrame = std::exchange(m_postFrame, {});
    for (auto& callback : postFrame)
        callback(timeStamp);
    m_phase = SchedulerPhase::Idle;
}

} // namespace toolkit
