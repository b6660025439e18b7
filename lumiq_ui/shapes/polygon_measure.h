#pragma once

#include "lumiq_ui/shapes/cubic.h"
#include "lumiq_ui/shapes/feature.h"

#include <optional>
#include <utility>
#include <vector>

namespace lumiq::shapes {

class RoundedPolygon;

// Approximates a cubic's length by the three chords through t = 0, 1/3, 2/3 and 1: precise
// enough to place corresponding points of two outlines.
class LengthMeasurer {
public:
    [[nodiscard]] static double lengthOf(const Cubic& cubic);
    // The parameter at which the chord walk has covered `distance`.
    [[nodiscard]] static double parameterAt(const Cubic& cubic, double distance);
};

// A cubic with the range of outline progress it covers.
class MeasuredCubic {
public:
    MeasuredCubic(Cubic cubic, double startOutlineProgress, double endOutlineProgress);

    [[nodiscard]] const Cubic& cubic() const { return m_cubic; }
    [[nodiscard]] double startOutlineProgress() const { return m_start; }
    [[nodiscard]] double endOutlineProgress() const { return m_end; }
    [[nodiscard]] double measuredSize() const { return m_measuredSize; }

    // Splits the cubic where the outline reaches `progress` (clamped into the range).
    [[nodiscard]] std::pair<MeasuredCubic, MeasuredCubic> cutAt(double progress) const;
    void extendToEnd();

private:
    Cubic m_cubic;
    double m_start;
    double m_end;
    double m_measuredSize;
};

// The outline progress of a polygon's corner (the middle of its middle cubic).
struct ProgressableFeature {
    double progress;
    const Feature* feature;
};

// A polygon's outline split into measured cubics that cover [0, 1] without gaps, with its
// corners placed on it. Features point into the measured polygon, which must outlive them.
class MeasuredPolygon {
public:
    [[nodiscard]] static MeasuredPolygon measure(const RoundedPolygon& polygon);

    [[nodiscard]] std::size_t size() const { return m_cubics.size(); }
    [[nodiscard]] const MeasuredCubic& operator[](std::size_t i) const { return m_cubics[i]; }
    [[nodiscard]] const MeasuredCubic* at(std::size_t i) const
    {
        return i < m_cubics.size() ? &m_cubics[i] : nullptr;
    }
    [[nodiscard]] const std::vector<ProgressableFeature>& features() const { return m_features; }

    // The same outline starting at progress `cutProgress`.
    [[nodiscard]] MeasuredPolygon rotatedTo(double cutProgress) const;

private:
    MeasuredPolygon(const std::vector<Cubic>& cubics, const std::vector<double>& progress,
                    std::vector<ProgressableFeature> features);

    std::vector<MeasuredCubic> m_cubics;
    std::vector<ProgressableFeature> m_features;
};

} // namespace lumiq::shapes
