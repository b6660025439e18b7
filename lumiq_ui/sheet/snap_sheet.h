#pragma once

#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/sheet/sheet_cover.h"
#include "lumiq_ui/sheet/sheet_route.h"
#include "lumiq_ui/sheet/sheet_scopes.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/modal_route.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {
class ScrollController;
}

namespace lumiq {

class SheetModel;

using SnapSheetBuilder = std::function<toolkit::ComponentPtr(
    toolkit::BuildContext& context, toolkit::ScrollController& scrollController)>;

struct SnapSheetOptions {
    // Resting heights as ascending fractions of the available height.
    std::vector<double> detents{0.5625, 0.9};
    // The content's natural height caps the detents; the first detent stays a floor.
    bool fitsContent = false;
    double initialScrollOffset = 0.0;
};

// Where the sheet is drawn in its viewport: scaled by `scale` about the viewport's horizontal
// centre, moved down by `dy`, and clipped `clipHeight` high in its own coordinates.
struct SnapSheetGeometry {
    double scale = 1.0;
    double dx = 0.0;
    double dy = 0.0;
    double clipHeight = 0.0;
    // How far the sheet floats off the bottom edge (1 at its first detent without a keyboard).
    double detachment = 0.0;

    [[nodiscard]] QTransform transform() const;
};

struct SnapSheetGeometryInput {
    double width = 0.0;
    double height = 0.0;
    // The route's animation, and the secondary animation of the route pushed over it.
    double route = 1.0;
    double secondary = 0.0;
    // The expansion of the snap sheet stacked directly above, and this sheet's own.
    double stackedProgress = 0.0;
    double expansion = 0.0;
    double detachment = 0.0;
    double keyboardInset = 0.0;
    double firstExtent = 0.0;
    double laidOutExtent = 0.0;
    // The route's animation has reached 1 once: the sheet no longer widens as the route moves.
    bool entered = true;
};

[[nodiscard]] SnapSheetGeometry snapSheetGeometry(const SnapSheetGeometryInput& input);

// The modal route of a bottom sheet that snaps between detents, follows drags and flings, and
// opens and closes on the sheet spring. A snap sheet over a snap sheet dims with 60 % of the
// barrier's alpha and makes the lower one recede while it is expanded over it.
class SnapSheetRoute final : public toolkit::ModalRoute,
                             public SheetCoverRoute,
                             public DeferredPushRoute,
                             public SheetRoute {
public:
    SnapSheetRoute(SnapSheetBuilder builder, toolkit::Color barrierColor, QString barrierLabel,
                   SnapSheetOptions options = {});
    ~SnapSheetRoute() override;

    [[nodiscard]] bool opaque() const override { return false; }
    [[nodiscard]] std::chrono::milliseconds transitionDuration() const override;
    [[nodiscard]] toolkit::Color barrierColor() const override;
    [[nodiscard]] bool barrierDismissible() const override { return true; }
    [[nodiscard]] QString barrierLabel() const override { return m_barrierLabel; }
    void handleBarrierDismiss() override;

    [[nodiscard]] toolkit::ComponentPtr buildPage(toolkit::BuildContext& context) override;

    [[nodiscard]] const SnapSheetBuilder& builder() const { return m_builder; }
    [[nodiscard]] double initialScrollOffset() const { return m_options.initialScrollOffset; }
    [[nodiscard]] SheetDismissNotifier& dismissHandler() { return m_dismissHandler; }
    // The expansion of the snap sheet stacked directly above (0 at its first detent).
    [[nodiscard]] toolkit::ValueNotifier<double>& stackedSheetProgress()
    {
        return m_stackedSheetProgress;
    }
    [[nodiscard]] SnapSheetRoute* previousSheet() const { return m_previousSheet; }
    // The sheet's model while its page is shown.
    [[nodiscard]] SheetModel* model() const { return m_model; }
    void setModel(SheetModel* model) { m_model = model; }

    // Pops the sheet, or hands the dismissal to the installed handler.
    QCoro::Task<void> dismiss();

    // SheetRoute.
    [[nodiscard]] std::vector<double> detents() const override { return m_options.detents; }
    [[nodiscard]] bool fitsContent() const override { return m_options.fitsContent; }
    [[nodiscard]] double animationValue() const override;
    [[nodiscard]] bool isPopping() const override;
    void setAnimationValue(double value) override;
    void springToShown(double velocity) override;
    void dismissWithVelocity(double velocity) override;
    ListenerId addAnimationListener(std::function<void()> listener) override;
    void removeAnimationListener(ListenerId id) override;

    DeferredPush& deferredPush() override { return m_deferredPush; }

protected:
    std::unique_ptr<toolkit::AnimationController> createAnimationController() override;
    std::shared_ptr<const toolkit::Simulation> createSimulation(bool forward) override;
    void didPush() override;
    bool didPop(const toolkit::RouteResult& result) override;
    void didChangeNext(toolkit::Route* next) override;
    void dispose() override;

private:
    [[nodiscard]] std::shared_ptr<const toolkit::Simulation> spring(double target,
                                                                    double velocity) const;
    void runSpring(double target, double velocity);

    SnapSheetBuilder m_builder;
    toolkit::Color m_barrierColor;
    QString m_barrierLabel;
    SnapSheetOptions m_options;
    SheetDismissNotifier m_dismissHandler;
    toolkit::ValueNotifier<double> m_stackedSheetProgress{0.0};
    SnapSheetRoute* m_previousSheet = nullptr;
    double m_pendingDismissVelocity = 0.0;
    SheetModel* m_model = nullptr;
    DeferredPush m_deferredPush;
};

} // namespace lumiq
