#pragma once

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/sheet/sheet_cover.h"
#include "lumiq_ui/sheet/sheet_scopes.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/page_route.h"

#include <QCoroTask>

#include <memory>
#include <optional>

namespace toolkit {
class ShapeBorder;
}

namespace lumiq {

// The form sheet's card: the kit's continuous-corner shape with corners of 34.
[[nodiscard]] std::shared_ptr<const toolkit::ShapeBorder> formSheetShape();

// The route of a form on a wide window: a card of at most 440 × 720 centred over a dimmed and
// veiled screen, opening with the alert motion. Dialogs opened from inside it stack above it.
class FormSheetRoute final : public AlertMotionRouteMixin<toolkit::PopupRoute>,
                             public AlertHostRoute,
                             public SheetCoverRoute {
public:
    FormSheetRoute(std::optional<toolkit::Color> backgroundColor, toolkit::Color barrierColor,
                   QString barrierLabel, toolkit::PageBuilder builder);
    ~FormSheetRoute() override;

    void handleBarrierDismiss() override;
    [[nodiscard]] SheetDismissNotifier& dismissHandler() { return m_dismissHandler; }
    // Pops the sheet, or hands the dismissal to the installed handler.
    QCoro::Task<void> dismiss();

protected:
    void didPush() override;
    void dispose() override;

private:
    SheetDismissNotifier m_dismissHandler;
};

} // namespace lumiq
