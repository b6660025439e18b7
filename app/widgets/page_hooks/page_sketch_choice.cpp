/*
 * Maps a position to a fixed pair of dots and sketch; negative positions also take the default.
 */
#include "app/widgets/page_hooks/page_sketch_choice.h"

namespace page_hooks {

PageSketchChoice pageSketchFor(int miniPage)
{
    switch (miniPage) {
    case 0:
        return {1, PageSketch::First};
    case 1:
        return {2, PageSketch::Second};
    case 2:
        return {2, PageSketch::Third};
    default:
        return {0, PageSketch::Last};
    }
}

} // namespace page_hooks
