/*
 * Derives the shadow, barrier colour and rim values of popup surfaces from a colour scheme, and
 * strokes the rim line. The scheme functions hold no state and choose by its brightness; the
 * stroke knows no scheme and works from the rim it is given.
 */
#include "lumiq_ui/popup/popup_look.h"

#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/hct/color_scheme.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/painting/rounded_path.h"

#include <QPen>

#include <algorithm>

namespace lumiq {

namespace {

constexpr double kShadowAlpha = 0.118;
constexpr double kDarkShadowBoost = 1.5;
constexpr double kDarkBarrierAlpha = 0.48;
constexpr double kLightBarrierAlpha = 0.2;
constexpr double kRimStrokeWidth = 0.67;
constexpr LiquidGlassRim kLightPopupRim{0.25, 0.15, 0.09, 0.16};
constexpr LiquidGlassRim kDarkPopupRim{0.27, 0.1, 0.02, 0.22};
// The side band of the gradient never takes more than this share of the width, so that a pill's
// rim still has a light middle.
constexpr double kRimBandLimit = 0.4;

} // namespace

std::vector<toolkit::BoxShadow> popupShadows(const ColorScheme& scheme, double strength)
{
    // At strength 1 a dark scheme gives 0.118 × 1.5 = 0.177.
    const double alpha = kShadowAlpha * strength * (scheme.isDark() ? kDarkShadowBoost : 1.0);
    return {toolkit::BoxShadow{
        .color = toolkit::Color(scheme.shadow).withAlpha(alpha),
        .offset = QPointF(0, 8),
        .blurRadius = 29,
        .spreadRadius = 0,
    }};
}

toolkit::Color barrierColor(const ColorScheme& scheme)
{
    return toolkit::Color(scheme.scrim)
        .withAlpha(scheme.isDark() ? kDarkBarrierAlpha : kLightBarrierAlpha);
}

LiquidGlassRim popupRim(const ColorScheme& scheme)
{
    return scheme.isDark() ? kDarkPopupRim : kLightPopupRim;
}

void paintRimStroke(const LiquidGlassRim& rim, toolkit::Canvas& canvas, const QRectF& rect,
                    double radius)
{
    // The width divides below and half the shorter side is a clamp bound, so both must be
    // positive.
    if (rect.isEmpty())
        return;
    const double rho = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    // A 200 by 40 rectangle with radius 100 gets rho 20 and band 0.1, so the stops are 0, 0.025,
    // 0.1, 0.9, 0.975 and 1. A 40 by 40 one would reach 0.5, where the two middle stops meet, and
    // is held at 0.4.
    const double band = std::min(rho / rect.width(), kRimBandLimit);
    const toolkit::Color black(0xFF000000);
    toolkit::LinearGradient gradient;
    // Six colours for the six stops below; the repeated inner alpha makes the middle flat.
    for (const double alpha : {rim.bevelOuter, rim.bevelNear, rim.bevelInner, rim.bevelInner,
                               rim.bevelNear, rim.bevelOuter})
        gradient.colors.push_back(black.withAlpha(std::clamp(alpha, 0.0, 1.0)));
    gradient.stops = {0, band / 4, band, 1 - band, 1 - band / 4, 1};

    // Moving the path out by half the pen puts the stroke's inner edge on `rect`; the radius grows
    // by the same amount to keep the corners parallel.
    const double grow = kRimStrokeWidth / 2;
    const QPainterPath path = toolkit::roundedPath(rect.adjusted(-grow, -grow, grow, grow),
                                                   toolkit::BorderRadius::circular(rho + grow),
                                                   toolkit::CornerStyle::Superellipse);
    QPen pen(toolkit::gradientBrush(gradient, rect), kRimStrokeWidth);
    canvas.strokePath(path, pen);
}

} // namespace lumiq
