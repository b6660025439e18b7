#pragma once

#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_with_one_child.h"

namespace toolkit {

// A box that owns at most one child box; subclasses decide where the child goes and how big it
// is.
using RenderSingleChildBox = RenderWithOneChild<RenderBox, RenderBox>;

} // namespace toolkit
