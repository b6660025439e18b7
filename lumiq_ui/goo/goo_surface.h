#pragma once

#include "lumiq_ui/glass/liquid_glass_pane.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPainterPath>

#include <cstddef>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

class RenderGooPane;
class InteractionStateSet;

struct GooSurfaceOptions {
    toolkit::Color color{0x00000000};
    // Painted only outside the body, so they never darken it.
    std::vector<toolkit::BoxShadow> shadows = {};
    // Makes the body one pane of glass in this look instead of a fill of `color`.
    std::optional<LiquidGlassStyle> glass = {};

    bool operator==(const GooSurfaceOptions&) const = default;
};

// One shared body under a group of separate controls: every GooPane below it becomes a pill,
// and pills lying side by side on one row melt into one another through smooth necks, which
// grow while a pane is pressed and lifted. The body, a fill or a glass pane, is painted under
// the panes' contents and is no hit target of its own.
class GooSurface final : public toolkit::StatelessComponent {
public:
    GooSurface(GooSurfaceOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // Whether a goo surface lies above the context, which becomes its dependant.
    [[nodiscard]] static bool isInside(toolkit::BuildContext& context);
    // The background of a button that lies in a goo surface: the content as a pane of the body.
    [[nodiscard]] static toolkit::ComponentPtr buttonBackground(toolkit::BuildContext& context,
                                                                const InteractionStateSet& states,
                                                                toolkit::ComponentPtr child);

private:
    GooSurfaceOptions m_options;
    toolkit::ComponentPtr m_child;
};

// Marks the subtree of a goo surface; it carries nothing and never notifies.
class GooScope final : public toolkit::InheritedComponent {
public:
    explicit GooScope(toolkit::ComponentPtr child) : InheritedComponent(std::move(child)) {}

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent&) const override
    {
        return false;
    }
};

// Collects the rectangles of its registered panes on every paint, in its own coordinates and
// as every press transform between shows them, and paints their joined outline before its
// child. The outline is rebuilt only when a rectangle or a reach changes.
class RenderGooSurface final : public toolkit::RenderProxyBox {
public:
    explicit RenderGooSurface(GooSurfaceOptions options) : m_options(std::move(options)) {}
    ~RenderGooSurface() override;

    [[nodiscard]] const GooSurfaceOptions& options() const { return m_options; }
    // Repaints only on a change.
    void setOptions(GooSurfaceOptions options);

    // Only panes call these, when they come and go.
    void addPane(RenderGooPane& pane);
    void removePane(RenderGooPane& pane);

    // The body's outline as last painted, in this box's coordinates; and how often it was built.
    [[nodiscard]] const QPainterPath& outline() const { return m_outline; }
    [[nodiscard]] std::size_t outlineBuilds() const { return m_outlineBuilds; }
    // The glass layer of the last paint of a glass body, or null.
    [[nodiscard]] const std::shared_ptr<LiquidGlassLayer>& glassLayer() const
    {
        return m_glass.layer();
    }

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

private:
    void paintBody(toolkit::PaintingContext& context, QPointF offset);
    void paintShadows(toolkit::PaintingContext& context, QPointF offset,
                      const QRectF& bounds) const;

    GooSurfaceOptions m_options;
    std::vector<RenderGooPane*> m_panes;
    std::vector<QRectF> m_cachedRects;
    std::vector<double> m_cachedReaches;
    QPainterPath m_outline;
    std::size_t m_outlineBuilds = 0;
    LiquidGlassPane m_glass;
};

class GooSurfaceBox final : public toolkit::RenderComponent {
public:
    GooSurfaceBox(GooSurfaceOptions options, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_options(std::move(options))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    GooSurfaceOptions m_options;
};

} // namespace lumiq
