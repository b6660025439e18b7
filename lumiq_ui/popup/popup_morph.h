#pragma once

#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/glass/liquid_glass_style.h"
#include "lumiq_ui/popup/popup_scope.h"

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/render_component.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

// The glass a popup is drawn with: whether the glass is at standard quality, the chrome look
// it starts from, its rim, and the popup look it ends on.
struct PopupGlass {
    bool standardQuality = true;
    LiquidGlassStyle chrome;
    LiquidGlassRim rim;
    LiquidGlassStyle popup;

    bool operator==(const PopupGlass&) const = default;
};

struct PopupMorphLook {
    // The source rectangle in the overlay's coordinates.
    QRectF source;
    toolkit::Color sourceColor{0x00000000};
    bool bareSource = false;
    toolkit::Color surfaceColor{0x00000000};
    std::vector<toolkit::BoxShadow> shadows;
    std::optional<PopupGlass> glass;

    bool operator==(const PopupMorphLook&) const = default;
};

// Draws an anchored popup while it opens and closes: a body that grows out of the source into
// the content's box with the popup's surface, shadow and rim, the content faded and blurred in,
// and, with a picture of the source, that picture swallowed like a droplet. Closing with a
// picture folds the body back into the source; without one the content shrinks and fades. The
// content is laid out once at its final size, and painted unchanged while the popup is open.
// The animation, platter and picture must outlive the component's box.
class PopupMorph final : public toolkit::RenderComponent {
public:
    PopupMorph(PopupMorphLook look, toolkit::Animation<double>& animation,
               toolkit::ValueNotifier<bool>& platter, PopupSurface& surface,
               std::shared_ptr<SourcePicture> sourceImage, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_look(std::move(look)),
          m_animation(animation), m_platter(platter), m_surface(surface),
          m_sourceImage(std::move(sourceImage))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    PopupMorphLook m_look;
    toolkit::Animation<double>& m_animation;
    toolkit::ValueNotifier<bool>& m_platter;
    PopupSurface& m_surface;
    std::shared_ptr<SourcePicture> m_sourceImage;
};

} // namespace lumiq
