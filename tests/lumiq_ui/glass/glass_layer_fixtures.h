/*
 * Builds the glass, host and plain colour layers that glass tests compose directly, with no pane
 * object in between. The layer helpers each return a new shared layer, filled in before it is
 * handed out, so tests share no state through them.
 */
#pragma once

#include "lumiq_ui/glass/liquid_glass_host_layer.h"
#include "lumiq_ui/glass/liquid_glass_layer.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/picture_layer.h"

#include <QRectF>

#include <memory>

namespace lumiq::testing {

// A look whose capture is easy to predict: no refraction to widen it, no tint or edges over it.
inline LiquidGlassStyle predictableGlass(double blur)
{
    LiquidGlassStyle style;
    style.blur = blur;
    style.refraction = 0;
    style.saturation = 1;
    style.edgeLight = 0;
    return style;
}

inline std::shared_ptr<toolkit::PictureLayer> filledLayer(const QRectF& rect, toolkit::Color color)
{
    // The temporary canvas records into the list and is gone at the end of this statement, before
    // the list is moved into the layer.
    toolkit::DisplayList list;
    toolkit::Canvas(list).fillRect(rect, color);
    return std::make_shared<toolkit::PictureLayer>(std::move(list));
}

inline std::shared_ptr<LiquidGlassLayer> glassPaneLayer(const QRectF& rect,
                                                        const LiquidGlassStyle& style,
                                                        const void* group = nullptr,
                                                        const FragmentProgram* program = nullptr)
{
    auto layer = std::make_shared<LiquidGlassLayer>();
    LiquidGlassLayer::Pane pane;
    // Just these four fields are set, so the shape keeps the defaults of Pane.
    pane.rect = rect;
    pane.style = style;
    pane.group = group;
    pane.program = program;
    layer->setPane(std::move(pane));
    return layer;
}

inline std::shared_ptr<LiquidGlassHostLayer> glassHostLayer(const QRectF& bounds, double dpr = 1.0)
{
    auto host = std::make_shared<LiquidGlassHostLayer>();
    host->setBounds(bounds);
    host->setDevicePixelRatio(dpr);
    return host;
}

} // namespace lumiq::testing
