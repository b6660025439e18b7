#pragma once

#include "lumiq_ui/shapes/cubic.h"

#include <vector>

namespace lumiq::shapes {

// A piece of a polygon's outline: the cubics of one corner (one degenerate cubic when sharp,
// three when rounded) or of one side.
class Feature {
public:
    [[nodiscard]] static Feature corner(std::vector<Cubic> cubics, bool convex)
    {
        return Feature(std::move(cubics), true, convex);
    }
    [[nodiscard]] static Feature edge(std::vector<Cubic> cubics)
    {
        return Feature(std::move(cubics), false, false);
    }

    [[nodiscard]] const std::vector<Cubic>& cubics() const { return m_cubics; }
    [[nodiscard]] bool isCorner() const { return m_isCorner; }
    // Meaningful for corners only.
    [[nodiscard]] bool convex() const { return m_convex; }

    [[nodiscard]] Feature mapped(const PointTransform& transform) const
    {
        std::vector<Cubic> cubics;
        cubics.reserve(m_cubics.size());
        for (const Cubic& cubic : m_cubics)
            cubics.push_back(cubic.mapped(transform));
        return Feature(std::move(cubics), m_isCorner, m_convex);
    }

private:
    Feature(std::vector<Cubic> cubics, bool isCorner, bool convex)
        : m_cubics(std::move(cubics)), m_isCorner(isCorner), m_convex(convex)
    {}

    std::vector<Cubic> m_cubics;
    bool m_isCorner;
    bool m_convex;
};

} // namespace lumiq::shapes
