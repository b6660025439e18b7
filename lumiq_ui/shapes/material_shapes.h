#pragma once

namespace lumiq::shapes {

class RoundedPolygon;

// The kit's ready-made shapes in the unit square, each built at first use and kept for the
// process (so reading one twice gives the same object).
namespace material_shapes {

// A circle of radius 0.5 about (0.5, 0.5).
[[nodiscard]] const RoundedPolygon& circle();
[[nodiscard]] const RoundedPolygon& cookie6Sided();
// Nine scallops, the first point straight up.
[[nodiscard]] const RoundedPolygon& cookie9Sided();
[[nodiscard]] const RoundedPolygon& cookie12Sided();
// Four rounded leaves with sharp valleys between them.
[[nodiscard]] const RoundedPolygon& clover4Leaf();

} // namespace material_shapes
} // namespace lumiq::shapes
