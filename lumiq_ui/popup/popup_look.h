#pragma once

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"

#include <QRectF>

#include <vector>

namespace toolkit {
class Canvas;
}

namespace lumiq {

struct ColorScheme;
struct LiquidGlassRim;

// The look popups, dialogs, sheets and banners share. Free functions over the scheme, like the
// glass presets, so that the colour engine knows nothing of painting.

// The drop shadow of a popup: the scheme's shadow colour at 0.118 × strength on a light scheme,
// half as strong again on a dark one, 8 below, blurred 29.
[[nodiscard]] std::vector<toolkit::BoxShadow> popupShadows(const ColorScheme& scheme,
                                                           double strength = 1.0);

// The modal scrim of kit alerts and sheets: the scheme's scrim at 0.48 when dark and 0.2 when
// light, whatever alpha the scrim has of its own.
[[nodiscard]] toolkit::Color barrierColor(const ColorScheme& scheme);

// The rim light of a popup's glass, for the scheme's brightness.
[[nodiscard]] LiquidGlassRim popupRim(const ColorScheme& scheme);

// The thin dark line along the edge of a glass surface: 0.67 wide, running just outside the
// rounded superellipse of `rect` so that it frames the glass instead of covering its edge. It
// is darkest at the side edges and lightest in the middle, with the rim's bevel alphas; a
// radius past half the shorter side makes a pill. Nothing for an empty rectangle.
void paintRimStroke(const LiquidGlassRim& rim, toolkit::Canvas& canvas, const QRectF& rect,
                    double radius);

} // namespace lumiq
