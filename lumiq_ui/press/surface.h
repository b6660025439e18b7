#pragma once

#include "toolkit/painting/clip_path_layer.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/shape_border.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <memory>
#include <optional>

namespace toolkit {
class RenderObject;
}

namespace lumiq {

struct SurfaceOptions {
    // None paints no background and casts no shadow, whatever the elevation.
    std::optional<toolkit::Color> color = {};
    // None is a rectangle. Its side is drawn over the content.
    std::shared_ptr<const toolkit::ShapeBorder> shape = {};
    toolkit::ClipBehavior clipBehavior = toolkit::ClipBehavior::None;
    double elevation = 0.0;
    // None is the scheme's shadow role.
    std::optional<toolkit::Color> shadowColor = {};
    // Replaces the inherited text style as a whole; none is the subheadline style.
    std::optional<toolkit::TextStyle> textStyle = {};
};

// A plain background for content: shadow and fill, the content (clipped when asked), then the
// shape's own side on top. A coloured surface takes every press inside it, so that nothing
// behind it reacts through it.
class Surface final : public toolkit::StatelessComponent {
public:
    Surface(SurfaceOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] const SurfaceOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    SurfaceOptions m_options;
    toolkit::ComponentPtr m_child;
};

// Whether the node is the box a Surface paints its shape with: what a glass backing under a
// surface looks for to know where the surface lies.
[[nodiscard]] bool isSurfaceBox(const toolkit::RenderObject& node);

} // namespace lumiq
