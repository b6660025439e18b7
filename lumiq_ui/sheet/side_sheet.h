#pragma once

#include "lumiq_ui/navigation/drag_back.h"
#include "lumiq_ui/sheet/sheet_cover.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/page_route.h"

#include <memory>
#include <optional>

namespace lumiq {

// How wide a side sheet is in a window of the given width: 40 % of it within 360 to 560, and
// never wider than the window.
[[nodiscard]] double sideSheetWidth(double windowWidth);

// The route of a full-height panel that slides in from the right edge over a dimmed screen
// and can be dragged back to the right to close.
class ModalSideSheetRoute final : public toolkit::ModalRoute,
                                  public DragBackRoute,
                                  public SheetCoverRoute {
public:
    // The barrier is announced with its label, and its tap with the tap hint.
    ModalSideSheetRoute(std::optional<toolkit::Color> backgroundColor, QString barrierLabel,
                        QString barrierTapHint, toolkit::PageBuilder builder,
                        toolkit::Color barrierColor);
    ~ModalSideSheetRoute() override;

    [[nodiscard]] bool opaque() const override { return false; }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override;
    [[nodiscard]] std::chrono::milliseconds reverseTransitionDuration() const override;
    [[nodiscard]] toolkit::Color barrierColor() const override { return m_barrierColor; }
    [[nodiscard]] bool barrierDismissible() const override { return true; }
    [[nodiscard]] QString barrierLabel() const override { return m_barrierLabel; }

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;

    [[nodiscard]] const std::optional<toolkit::Color>& backgroundColor() const
    {
        return m_backgroundColor;
    }
    [[nodiscard]] const toolkit::PageBuilder& builder() const { return m_builder; }
    DragBack& dragBack() override { return m_dragBack; }

    // Tells the barrier which part of the route the panel covers, so that assistive technology
    // offers only the rest as the barrier; whether that changed.
    bool updateBarrierClip(toolkit::EdgeInsets insets);
    [[nodiscard]] toolkit::EdgeInsets barrierClip() const { return m_barrierClip->value(); }

protected:
    [[nodiscard]] toolkit::ComponentPtr buildBarrier(toolkit::BuildContext& context) override;
    void didPush() override;
    void dispose() override;

private:
    std::optional<toolkit::Color> m_backgroundColor;
    QString m_barrierLabel;
    QString m_barrierTapHint;
    toolkit::PageBuilder m_builder;
    toolkit::Color m_barrierColor;
    DragBack m_dragBack{*this};
    // Shared with the barrier, which may outlive the route's dispose.
    std::shared_ptr<toolkit::ValueNotifier<toolkit::EdgeInsets>> m_barrierClip =
        std::make_shared<toolkit::ValueNotifier<toolkit::EdgeInsets>>();
    // Kept until the route itself goes: the barrier built on it may outlive the dispose.
    std::unique_ptr<toolkit::CurvedAnimation> m_barrierFade;
};

} // namespace lumiq
