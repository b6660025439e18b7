#pragma once

namespace ui {

// Where a page's list was scrolled to, kept beyond the page's own life so that the page opens
// where it was left after another section was shown.
struct ScrollMemory {
    double offset = 0.0;
};

} // namespace ui
