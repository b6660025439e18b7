/*
 * Shared helpers for the chrome tests: they wrap content in a theme and view scope, change the
 * view's insets, and measure boxes in view coordinates. A test sets the insets, puts its content
 * in the view and pumps before it measures, because a key has no box until its component is built.
 */
#pragma once

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"

namespace lumiq::testing {

// The content under a kit theme in a desktop-sized view scope of the view's size.
[[nodiscard]] inline toolkit::ComponentPtr inWindow(toolkit::HeadlessView& view,
                                                    toolkit::ComponentPtr content,
                                                    bool mobile = false,
                                                    Brightness brightness = Brightness::Light)
{
    // Read once, at the call: content built before a resize keeps the old size in its scope.
    const QSizeF size = view.root().mediaFacts().size;
    return std::make_shared<Theme>(
        kitTheme(brightness),
        std::make_shared<ViewScope>(size, mobile, QSizeF(), std::move(content)));
}

// Changes a copy of the current facts, so the others survive. Leaving out the keyboard height
// resets it to 0.
inline void setPadding(toolkit::HeadlessView& view, toolkit::EdgeInsets padding,
                       double keyboard = 0)
{
    toolkit::MediaFacts facts = view.root().mediaFacts();
    facts.padding = padding;
    facts.viewInsets.bottom = keyboard;
    view.setMediaFacts(facts);
}

// The box's rectangle in the view.
[[nodiscard]] inline QRectF globalRectOf(const toolkit::RenderBox& box)
{
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

[[nodiscard]] inline QRectF globalRectOf(const toolkit::GlobalKey& key)
{
    // An unbuilt key gives an empty rectangle, so a size check fails instead of crashing.
    toolkit::RenderBox* box = key.currentRenderBox();
    return box ? globalRectOf(*box) : QRectF();
}

// A box that fills what it is offered, keyed to be found.
[[nodiscard]] inline toolkit::ComponentPtr filling(const toolkit::GlobalKey& key,
                                                   toolkit::ComponentPtr child = nullptr)
{
    // An infinite minimum leaves the parent's limit to decide: offered at most 400 by 300, the box
    // becomes 400 by 300.
    return std::make_shared<toolkit::ConstrainedBox>(
        toolkit::BoxConstraints{toolkit::kInfinity, toolkit::kInfinity, toolkit::kInfinity,
                                toolkit::kInfinity},
        std::move(child), key.key());
}

} // namespace lumiq::testing
