#pragma once

#include "lumiq_ui/shapes/cubic.h"

#include <utility>
#include <vector>

class QPainterPath;

namespace lumiq::shapes {

class RoundedPolygon;

// The blend between two outlines: both are cut into the same number of cubics, paired so that
// corners travel to the nearest corners of the other shape. Matching runs once, here; each
// frame only blends coordinates.
class Morph {
public:
    Morph(const RoundedPolygon& start, const RoundedPolygon& end);

    [[nodiscard]] const std::vector<std::pair<Cubic, Cubic>>& pairs() const { return m_pairs; }

    // The closed outline at `progress` (0 the start shape, 1 the end shape; values outside
    // extrapolate).
    [[nodiscard]] std::vector<Cubic> cubicsAt(double progress) const;
    [[nodiscard]] QPainterPath pathAt(double progress) const;

private:
    std::vector<std::pair<Cubic, Cubic>> m_pairs;
};

} // namespace lumiq::shapes
