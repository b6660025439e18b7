#pragma once

#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaffold/search_motion.h"

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/stack_components.h"

#include <optional>

namespace ui {

struct SearchSwellShape {
    // The width the swell is measured against, and how much of it the search button takes
    // away as it leaves its group.
    double width = 0;
    double collapsingWidth = 0;
    // Follows `swell` alone (the leading button), not `swell` + `groupPulse`.
    bool swellOnly = false;
    // A lone search button also drops and slides back in as the field returns.
    bool standalone = false;
};

// Swells a bar item with the morph; a lone search button also drops back in where the field
// was.
[[nodiscard]] toolkit::ComponentPtr searchSwell(SearchMotion& motion, SearchSwellShape shape,
                                                std::optional<SearchOrigin> origin,
                                                toolkit::ComponentPtr child, toolkit::Key key);

// The search button inside the first group: it narrows away as the field takes its place.
[[nodiscard]] toolkit::ComponentPtr searchLead(SearchMotion& motion, toolkit::ComponentPtr child);

// A view that fades with a channel, blurring as it goes.
[[nodiscard]] toolkit::ComponentPtr searchFade(toolkit::Animation<double>& channel,
                                               toolkit::ComponentPtr child);

// The edges of a child that fills its stack.
[[nodiscard]] toolkit::Positioned::Edges fillEdges();

// Keeps a child from input, assistive technology and focus while `off`.
[[nodiscard]] toolkit::ComponentPtr inertWhile(bool off, toolkit::ComponentPtr child);

// Scales a rectangle about its centre so that its longest side grows by 16 pixels at a full
// swell, by a quarter of it at most.
[[nodiscard]] QRectF swelled(const QRectF& rect, double swell);

} // namespace ui
