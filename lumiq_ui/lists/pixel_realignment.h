#pragma once

#include <set>

namespace toolkit {
class FrameScheduler;
}

namespace lumiq {

class RenderListRowSeparator;

// Puts the hairlines of one view back on the device pixel grid once its rows come to rest at a
// fractional position. It looks only after frames that ask for no further frame, so motion
// costs nothing: a row that rested at a new phase for one check is repainted after the next.
class PixelRealignment final {
public:
    // The realignment of the view that the scheduler runs frames for.
    [[nodiscard]] static PixelRealignment& of(toolkit::FrameScheduler& scheduler);

    void add(RenderListRowSeparator& row) { m_rows.insert(&row); }
    // The last row to leave takes the view's realignment with it.
    void remove(RenderListRowSeparator& row);

private:
    explicit PixelRealignment(toolkit::FrameScheduler& scheduler);
    void check();

    toolkit::FrameScheduler& m_scheduler;
    int m_callback = 0;
    std::set<RenderListRowSeparator*> m_rows;
};

} // namespace lumiq
