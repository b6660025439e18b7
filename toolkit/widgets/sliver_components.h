#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/axis_direction.h"
#include "toolkit/widgets/render_component.h"

#include <optional>

namespace toolkit {

class ViewportOffset;

// Where a viewport lays its slivers out: at its offset rounded to a whole device pixel, or at
// the offset itself, for content placed by code that reads the offset (a page that keeps still
// while the pages around it move).
enum class ViewportPlacement { WholeDevicePixels, Exact };

// Shows slivers along an axis at an offset; the scrollable around it moves the offset.
class Viewport final : public RenderObjectComponent {
public:
    Viewport(ViewportOffset& offset, AxisDirection axisDirection, std::vector<ComponentPtr> slivers,
             std::optional<double> cacheExtent = std::nullopt,
             ViewportPlacement placement = ViewportPlacement::WholeDevicePixels, Key key = {})
        : RenderObjectComponent(std::move(slivers), std::move(key)), m_offset(&offset),
          m_axisDirection(axisDirection), m_cacheExtent(cacheExtent), m_placement(placement)
    {}

    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderObject& node) const override;

private:
    ViewportOffset* m_offset;
    AxisDirection m_axisDirection;
    std::optional<double> m_cacheExtent;
    ViewportPlacement m_placement;
};

// One box as a sliver.
class SliverToBoxAdapter final : public RenderObjectComponent {
public:
    explicit SliverToBoxAdapter(ComponentPtr child, Key key = {})
        : RenderObjectComponent(onlyChild(std::move(child)), std::move(key))
    {}
    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
};

// One box as a sliver that stays at the viewport's leading edge, over the content scrolling on
// beneath it, once it has scrolled there.
class SliverPinnedHeader final : public RenderObjectComponent {
public:
    explicit SliverPinnedHeader(ComponentPtr child, Key key = {})
        : RenderObjectComponent(onlyChild(std::move(child)), std::move(key))
    {}
    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
};

// Space around a sliver.
class SliverPadding final : public RenderObjectComponent {
public:
    SliverPadding(EdgeInsets padding, ComponentPtr sliver, Key key = {})
        : RenderObjectComponent(onlyChild(std::move(sliver)), std::move(key)), m_padding(padding)
    {}
    [[nodiscard]] std::unique_ptr<RenderObject>
    createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderObject& node) const override;

private:
    EdgeInsets m_padding;
};

} // namespace toolkit
