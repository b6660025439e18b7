/*
 * Keeps one realignment object per frame scheduler in a static map and runs its check as a
 * persistent frame callback. Rows keep it alive: removing the last one unregisters the callback
 * and destroys the object.
 */
#include "lumiq_ui/lists/pixel_realignment.h"

#include "lumiq_ui/lists/list_row_separator.h"

#include "toolkit/scheduler/frame_scheduler.h"

#include <map>
#include <memory>

namespace lumiq {

namespace {

std::map<const toolkit::FrameScheduler*, std::unique_ptr<PixelRealignment>>& realignments()
{
    static std::map<const toolkit::FrameScheduler*, std::unique_ptr<PixelRealignment>> views;
    return views;
}

} // namespace

PixelRealignment& PixelRealignment::of(toolkit::FrameScheduler& scheduler)
{
    auto& views = realignments();
    auto found = views.find(&scheduler);
    if (found == views.end())
        found = views
                    .emplace(&scheduler,
                             std::unique_ptr<PixelRealignment>(new PixelRealignment(scheduler)))
                    .first;
    return *found->second;
}

PixelRealignment::PixelRealignment(toolkit::FrameScheduler& scheduler) : m_scheduler(scheduler)
{
    m_callback = m_scheduler.addPersistentFrameCallback([this](toolkit::FrameTime) { check(); });
}

void PixelRealignment::remove(RenderListRowSeparator& row)
{
    m_rows.erase(&row);
    if (!m_rows.empty())
        return;
    m_scheduler.removePersistentFrameCallback(m_callback);
    // This destroys the object itself, so it comes last: the line above still needs m_callback and
    // m_scheduler, and nothing may touch a member afterwards.
    realignments().erase(&m_scheduler);
}

void PixelRealignment::check()
{
    // A frame to come means the screen still moves.
    if (m_rows.empty() || m_scheduler.hasScheduledFrame())
        return;
    bool again = false;
    // The call stands left of || so that each row is checked; with again first, one true result
    // would skip the rest.
    for (RenderListRowSeparator* row : m_rows)
        again = row->checkRealignment() || again;
    if (again)
        m_scheduler.scheduleFrame();
}

} // namespace lumiq
