#pragma once

#include "lumiq_ui/glass/liquid_glass_pane.h"
#include "lumiq_ui/glass/liquid_glass_rim.h"
#include "lumiq_ui/glass/liquid_glass_style.h"

#include "toolkit/painting/box_shadow.h"
#include "toolkit/painting/color.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/render_component.h"

#include <QRectF>

#include <optional>
#include <vector>

namespace lumiq {

// The row a submenu card grows out of: its height and its top in the card's coordinates.
struct PopupMenuReveal {
    double height = 0;
    double top = 0;

    bool operator==(const PopupMenuReveal&) const = default;
};

struct PopupMenuCardLook {
    // How far the card has unfolded out of its row; 1 for a card without a reveal.
    double progress = 1;
    // None for the root card and for covered cards.
    std::optional<PopupMenuReveal> reveal = {};
    std::vector<toolkit::BoxShadow> shadows = {};
    // The fill without glass.
    toolkit::Color color{0x00000000};
    // Laid over the content of a card covered by a submenu; transparent on the top card.
    toolkit::Color veil{0x00000000};
    std::optional<LiquidGlassStyle> glass = {};
    std::optional<LiquidGlassRim> rim = {};
    // The route's morph still draws the popup's platter: the card draws no glass of its own.
    bool platter = false;

    bool operator==(const PopupMenuCardLook&) const = default;
};

// The part of a card that shows while it unfolds out of its row: the row's rectangle (inset 8
// at the sides) at progress 0, the whole card at 1; the whole card without a reveal.
[[nodiscard]] QRectF popupMenuCardClip(const PopupMenuCardLook& look, QSizeF size);
// Its corner radius: the row highlight's 16 growing to the card's 24.
[[nodiscard]] double popupMenuCardRadius(const PopupMenuCardLook& look);

// Draws a card: see PopupMenuCard.
class RenderPopupMenuCard final : public toolkit::RenderProxyBox {
public:
    explicit RenderPopupMenuCard(PopupMenuCardLook look) : m_look(std::move(look)) {}

    [[nodiscard]] const PopupMenuCardLook& look() const { return m_look; }
    void setLook(PopupMenuCardLook look);
    // The part of the card that shows, in its own coordinates.
    [[nodiscard]] QRectF clipRect() const { return popupMenuCardClip(m_look, size()); }

    void paint(toolkit::PaintingContext& context, QPointF offset) override;

protected:
    bool hitTestChildren(toolkit::HitTestResult& result, QPointF position) override;

private:
    PopupMenuCardLook m_look;
    LiquidGlassPane m_pane;
};

// One level of a popup menu: its surface (a fill with shadows, or glass with a rim), its content
// clipped to the visible part, and the veil over a covered card. A pointer outside the visible
// part misses the card. It never lays out again for motion: every unfold value arrives as paint.
class PopupMenuCard final : public toolkit::RenderComponent {
public:
    PopupMenuCard(PopupMenuCardLook look, toolkit::ComponentPtr child, toolkit::Key key = {})
        : RenderComponent(toolkit::onlyChild(std::move(child)), std::move(key)),
          m_look(std::move(look))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    PopupMenuCardLook m_look;
};

} // namespace lumiq
