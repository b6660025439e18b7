#pragma once

#include "lumiq_ui/popup/popup_placement.h"

#include "toolkit/rendering/render_shifted_box.h"
#include "toolkit/widgets/render_component.h"

namespace lumiq {

// Fills the overlay and places the popup in it by its placer.
class RenderPopupLayout final : public toolkit::RenderShiftedBox {
public:
    explicit RenderPopupLayout(PopupPlacer placer) : m_placer(std::move(placer)) {}

    void setPlacer(PopupPlacer placer);
    // Where the popup sits in the overlay; valid after layout.
    [[nodiscard]] QPointF popupOffset() const { return childOffset(); }

protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }
    void performLayout() override;

private:
    PopupPlacer m_placer;
};

class PopupLayout final : public toolkit::RenderComponent {
public:
    PopupLayout(PopupPlacer placer, toolkit::ComponentPtr child)
        : RenderComponent(toolkit::onlyChild(std::move(child))), m_placer(std::move(placer))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext& context) const override;
    void updateRenderBox(toolkit::BuildContext& context, toolkit::RenderBox& box) const override;

private:
    PopupPlacer m_placer;
};

} // namespace lumiq
