#pragma once

namespace page_hooks {

// The sketches a theme preview's miniature page can show, in the order of its mini pages.
enum class PageSketch { First, Second, Third, Last };

// What the miniature draws for a mini page: its header's action dots and the sketch below.
struct PageSketchChoice {
    int actionDots = 0;
    PageSketch sketch = PageSketch::First;
    friend bool operator==(const PageSketchChoice&, const PageSketchChoice&) = default;
};

// By the mini page's position: the first has one dot, the second and third two, each its own
// sketch; any later one has no dots and the last sketch.
[[nodiscard]] PageSketchChoice pageSketchFor(int miniPage);

} // namespace page_hooks
