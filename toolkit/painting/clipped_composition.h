#pragma once

#include "toolkit/painting/layer.h"

namespace toolkit {

// Whether composing the layer inside a clip paints every pixel inside it as composing it whole
// does, so that a frame may be painted again only where it changed. Not where a group is
// blurred (a blur layer, a blurred group of a picture): the group is cut at the clip, and what
// it shows near the clip's edge depends on what lies beyond it. Nor where a layer beneath is of
// a kind not known here (a rasterised layer keeps its image of what the clip let through; other
// layers may read what lies beneath them).
[[nodiscard]] bool composesAlikeWithinClips(const Layer& layer);

} // namespace toolkit
