#pragma once

#include "toolkit/widgets/component.h"

#include <QString>

#include <optional>

namespace ui::gallery {

struct PanelSceneCellOptions {
    // A fixed caption height keeps cells aligned with points a scene computes.
    std::optional<double> captionHeight;
    // Clips the child to the cell's rounded corners, for children that scroll or overflow.
    bool clipsChild = false;
};

// A captioned, outlined 300 × 300 cell on the panel's page background.
[[nodiscard]] toolkit::ComponentPtr panelSceneCell(QString label, toolkit::ComponentPtr child,
                                                   PanelSceneCellOptions options = {});

// The side of a cell's box, below its caption.
inline constexpr double kPanelSceneCellSide = 300;

} // namespace ui::gallery
