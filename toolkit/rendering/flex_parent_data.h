#pragma once

#include "toolkit/rendering/parent_data.h"

namespace toolkit {

enum class FlexFit { Tight, Loose };

// A child of a flex layout: with a flex factor above zero it shares the free main-axis space in
// proportion to it, filling its share (tight) or at most its share (loose).
struct FlexParentData : ParentData {
    int flex = 0;
    FlexFit fit = FlexFit::Tight;
};

} // namespace toolkit
