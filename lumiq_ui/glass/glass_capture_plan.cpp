/*
 * Flattens the layer tree beneath a host into a list of glass panes, then stacks those panes into
 * levels. The walk goes depth first and hands down the accumulated matrix, the nearest isolating
 * layer and the path of ancestors. Level assignment reads each entry's main capture region, which
 * the walk does not set, so the regions must be filled in between the two calls. It also leans on
 * the walk's order, as a pane is compared only with those earlier in the list.
 */
#include "lumiq_ui/glass/glass_capture_plan.h"

#include "lumiq_ui/glass/liquid_glass_layer.h"

#include <algorithm>

namespace lumiq {

namespace {

LiquidGlassStyle styleAtQuality(LiquidGlassStyle style, LiquidGlassQuality quality)
{
    // With haze 0.72, haze blur 15.6 and blur 0 the result is a plain blur of 15.6; a style with
    // only a reach loses the reach and keeps its own blur.
    if (quality != LiquidGlassQuality::Standard || (style.haze == 0 && style.reach == 0))
        return style;
    // One capture stands in for both: the haze's blur is the look the sharp one lies under.
    style.blur = style.haze > 0 ? style.hazeBlur : style.blur;
    style.haze = 0;
    style.hazeBlur = 0;
    style.reach = 0;
    return style;
}

struct Walk {
    LiquidGlassQuality quality;
    std::vector<const toolkit::Layer*> path;
    std::vector<GlassCaptureEntry> found;

    void visit(const toolkit::ContainerLayer& container, const QTransform& matrix,
               const std::shared_ptr<const toolkit::Layer>& boundary,
               const QTransform& boundaryMatrix)
    {
        for (const std::shared_ptr<toolkit::Layer>& child : container.children()) {
            if (auto glass = std::dynamic_pointer_cast<LiquidGlassLayer>(child)) {
                GlassCaptureEntry entry;
                entry.style = styleAtQuality(glass->pane().style, quality);
                const double k = paneScale(matrix);
                // At a scale of 2 a blur of 12 becomes 6, which the scale brings back to 12 on
                // screen. A pane scaled to zero skips the division.
                if (glass->pane().steadyFrost && k > 0) {
                    entry.style.blur /= k;
                    entry.style.hazeBlur /= k;
                }
                // Moved only now because the pane was still read through this pointer above.
                entry.layer = std::move(glass);
                entry.matrix = matrix;
                entry.boundary = boundary;
                entry.boundaryMatrix = boundaryMatrix;
                entry.ancestors = path;
                found.push_back(std::move(entry));
                continue;
            }
            const auto* inner = dynamic_cast<const toolkit::ContainerLayer*>(child.get());
            if (!inner)
                continue;
            const std::optional<QTransform> own = child->ownTransform();
            // Qt applies the left factor first: the child's own transform, then everything above
            // it.
            const QTransform reached = own ? *own * matrix : matrix;
            path.push_back(child.get());
            // The boundary is paired with the matrix outside its own transform, while its children
            // get the one that includes it.
            if (child->isolatesBackdrop())
                visit(*inner, reached, child, matrix);
            else
                visit(*inner, reached, boundary, boundaryMatrix);
            path.pop_back();
        }
    }
};

} // namespace

std::vector<GlassCaptureEntry> findGlassPanes(const toolkit::ContainerLayer& host,
                                              LiquidGlassQuality quality)
{
    Walk walk{quality, {&host}, {}};
    walk.visit(host, QTransform(), nullptr, QTransform());
    return std::move(walk.found);
}

int assignGlassDepths(std::vector<GlassCaptureEntry>& panes)
{
    int levels = 0;
    for (std::size_t j = 0; j < panes.size(); ++j) {
        GlassCaptureEntry& above = panes[j];
        const void* group = above.layer->pane().group;
        int depth = 0;
        for (std::size_t k = 0; k < j; ++k) {
            const GlassCaptureEntry& below = panes[k];
            if (!below.main.region.device.intersects(above.main.region.interest))
                continue;
            // Inside an isolating layer a pane sees only what that layer holds.
            if (above.boundary && std::find(below.ancestors.begin(), below.ancestors.end(),
                                            above.boundary.get()) == below.ancestors.end())
                continue;
            // A null group means no group, so two ungrouped panes still stack.
            if (group && below.layer->pane().group == group)
                continue;
            // Earlier depths are already final. Three panes that each overlap only the one before
            // get 0, 1 and 2, and the result is 3 levels.
            depth = std::max(depth, below.depth + 1);
        }
        above.depth = depth;
        levels = std::max(levels, depth + 1);
    }
    return levels;
}

} // namespace lumiq
