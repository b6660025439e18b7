#include "toolkit/host/mouse_tracker.h"

#include "toolkit/rendering/render_box.h"

#include <algorithm>

namespace toolkit {

namespace {

bool holds(const auto& regions, const MouseRegionTarget* target)
{
    return std::any_of(regions.begin(), regions.end(),
                       [target](const auto& region) { return region.target.get() == target; });
}

} // namespace

std::vector<MouseTracker::Region> MouseTracker::regionsIn(const HitTestResult& hits)
{
    std::vector<Region> regions;
    for (const HitTestEntry& entry : hits.path()) {
        if (auto target = entry.target->mouseRegion()) {
            regions.push_back({std::move(target), entry.target->transformTo(nullptr).inverted()});
        }
    }
    return regions;
}

void MouseTracker::update(const PointerEvent& event, const HitTestResult& hits)
{
    m_last = event;
    moveTo(regionsIn(hits), event);
    if (event.type == PointerEventType::Hover || event.type == PointerEventType::Move) {
        for (const Region& region : m_regions)
            region.target->mouseHover(event.transformed(region.toLocal));
    }
}

void MouseTracker::recheck(const HitTestResult& hits)
{
    if (m_last)
        moveTo(regionsIn(hits), *m_last);
}

void MouseTracker::mouseLeft()
{
    if (!m_last)
        return;
    const PointerEvent last = *m_last;
    moveTo({}, last);
    m_last.reset();
}

void MouseTracker::moveTo(std::vector<Region> regions, const PointerEvent& event)
{
    const std::vector<Region> previous = std::exchange(m_regions, std::move(regions));
    // Leave the deepest first, enter the outermost first, as nesting reads.
    for (const Region& region : previous) {
        if (!holds(m_regions, region.target.get()))
            region.target->mouseExit(event.transformed(region.toLocal));
    }
    for (auto it = m_regions.rbegin(); it != m_regions.rend(); ++it) {
        if (!holds(previous, it->target.get()))
            it->target->mouseEnter(event.transformed(it->toLocal));
    }
    updateCursor();
}

void MouseTracker::updateCursor()
{
    MouseCursor cursor = MouseCursor::Basic;
    for (const Region& region : m_regions) {
        if (region.target->cursor() != MouseCursor::Defer) {
            cursor = region.target->cursor();
            break;
        }
    }
    if (cursor == m_cursor)
        return;
    m_cursor = cursor;
    if (m_onCursor)
        m_onCursor(cursor);
}

} // namespace toolkit
