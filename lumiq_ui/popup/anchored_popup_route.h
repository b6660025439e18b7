#pragma once

#include "lumiq_ui/popup/popup_anchor_tracker.h"
#include "lumiq_ui/popup/popup_placement.h"
#include "lumiq_ui/popup/popup_scope.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/page_route.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lumiq {

// Whether a popup blocks the rest of the screen. A non-modal popup lets every press through to
// what lies below it and closes on it.
enum class PopupModality { Modal, NonModal };

struct AnchoredPopupOptions {
    // A rectangle a `BelowPoint` popup keeps clear of.
    std::optional<QRectF> avoid;
    // The source has no surface of its own: the morph starts from a slightly larger rectangle.
    bool bareSource = false;
    // The source sits on an elevated surface; the content gets the elevated theme too.
    bool elevated = false;
    PopupModality modality = PopupModality::Modal;
    // The fill of the source, from which the popup's surface starts.
    toolkit::Color sourceColor{0x00000000};
    // A picture of the source, captured after the first frame; its presence selects the long
    // motion that swallows the picture and folds back into it.
    std::shared_ptr<SourcePicture> sourceImage;
    // Told when the source has moved, for sources the window's changes do not move: the popup
    // measures it again after the next frame. It outlives the popup's content.
    toolkit::Listenable* sourceMoves = nullptr;
};

// The route of every popup that grows out of a rectangle on screen: its content is placed next
// to its source and drawn by the popup morph, which grows it out of the source and folds it back.
// The route pops without a value; what the user chose acts through the item's own action, handed
// to runPicked.
class AnchoredPopupRoute final : public toolkit::ModalRoute {
public:
    AnchoredPopupRoute(SourceRect sourceRect, QString dismissLabel, toolkit::PageBuilder builder,
                       PopupPlacement placement, AnchoredPopupOptions options = {});
    ~AnchoredPopupRoute() override;

    [[nodiscard]] bool opaque() const override { return false; }
    // 200 ms, or 500 ms for the motion with a picture of the source.
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override;
    [[nodiscard]] bool barrierDismissible() const override
    {
        return m_options.modality == PopupModality::Modal;
    }
    [[nodiscard]] QString barrierLabel() const override { return m_dismissLabel; }

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;
    [[nodiscard]] toolkit::ComponentPtr buildTransitions(toolkit::BuildContext& context,
                                                         toolkit::Animation<double>& animation,
                                                         toolkit::Animation<double>& secondary,
                                                         toolkit::ComponentPtr child) override;

    [[nodiscard]] const AnchoredPopupOptions& options() const { return m_options; }
    [[nodiscard]] PopupPlacement placement() const { return m_placement; }
    // Raised once the content has unfolded and draws its own surfaces.
    [[nodiscard]] toolkit::ValueNotifier<bool>& unfolded() { return m_unfolded; }
    // Whether the morph still paints the popup's surface.
    [[nodiscard]] toolkit::ValueNotifier<bool>& platter() { return m_platter; }
    [[nodiscard]] CarriedPress& carried() { return m_carried; }
    [[nodiscard]] PopupSurface& surface() { return m_surface; }

    // Runs a chosen item's action: at once without a picture of the source, else once the
    // route has folded back and is gone, so that its effects appear after the popup.
    void runPicked(PickedAction action);
    // Runs once the route has left its navigator and been disposed, after the call that disposed
    // it has returned.
    void whenGone(std::function<void()> callback);
    // The dismiss layer's handler: pops when this popup is on top and still in its navigator,
    // so a second tap while it closes does nothing.
    void handleDismiss();

protected:
    // A non-modal popup has no barrier at all, so that presses reach the page below.
    std::vector<toolkit::OverlayEntryPtr> createOverlayEntries() override;
    void install() override;
    bool didPop(const toolkit::RouteResult& result) override;
    void dispose() override;

private:
    [[nodiscard]] toolkit::ComponentPtr buildStack(toolkit::BuildContext& context,
                                                   toolkit::Animation<double>& animation,
                                                   toolkit::ComponentPtr child);
    [[nodiscard]] toolkit::ComponentPtr buildDismissLayer();
    void updatePlatter();

    SourceRect m_sourceRect;
    QString m_dismissLabel;
    toolkit::PageBuilder m_builder;
    PopupPlacement m_placement;
    AnchoredPopupOptions m_options;
    toolkit::ValueNotifier<bool> m_unfolded{false};
    toolkit::ValueNotifier<bool> m_platter{true};
    std::shared_ptr<PopupPin> m_pin = std::make_shared<PopupPin>();
    CarriedPress m_carried;
    PopupSurface m_surface;
    std::vector<std::function<void()>> m_whenGone;
    toolkit::ListenerId m_valueListener = 0;
    toolkit::ListenerId m_statusListener = 0;
    toolkit::ListenerId m_unfoldedListener = 0;
};

} // namespace lumiq
