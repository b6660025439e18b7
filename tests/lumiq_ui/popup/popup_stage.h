#pragma once

#include "lumiq_ui/popup/anchored_popup_route.h"
#include "lumiq_ui/popup/popup_layout.h"

#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/pointer_components.h"

#include <memory>

namespace lumiq::testing {

// A 40 × 40 control on the page, where the tests' popups come from.
inline const QRectF kPopupSource(300, 100, 40, 40);

// An 800 × 600 window with a kit theme and a navigator over a page that counts the presses it
// gets, ready to show anchored popups of a fixed size.
class PopupStage final {
public:
    explicit PopupStage(QSizeF size = QSizeF(800, 600),
                        std::shared_ptr<const ThemeData> theme = kitTheme())
        : m_view(std::make_unique<toolkit::HeadlessView>(size))
    {
        toolkit::PointerListenerCallbacks below;
        below.onDown = [this](const toolkit::PointerEvent&) { ++downsBelow; };
        below.onUp = [this](const toolkit::PointerEvent&) { ++upsBelow; };
        below.onScroll = [this](const toolkit::PointerEvent&) { ++scrollsBelow; };
        auto page = std::make_shared<toolkit::PageRoute>([below](toolkit::BuildContext&) {
            return std::make_shared<toolkit::Listener>(below, toolkit::DecoratedBox::colored(kPage),
                                                       toolkit::HitTestBehavior::Opaque);
        });
        toolkit::NavigatorOptions options;
        options.initialRouteObject = std::move(page);
        m_view->setContent(std::make_shared<Theme>(
            std::move(theme), std::make_shared<toolkit::Navigator>(options, m_key.key())));
        m_view->pump();
    }

    [[nodiscard]] toolkit::HeadlessView& view() const { return *m_view; }
    [[nodiscard]] toolkit::NavigatorState& navigator() const
    {
        return *m_key.currentState<toolkit::NavigatorState>();
    }

    // A popup whose content is a box of the size, over a source that `source` gives.
    std::shared_ptr<AnchoredPopupRoute> open(SourceRect source, PopupPlacement placement,
                                             AnchoredPopupOptions options = {},
                                             QSizeF content = QSizeF(200, 150))
    {
        auto route = std::make_shared<AnchoredPopupRoute>(
            std::move(source), "Close",
            [content](toolkit::BuildContext&) {
                return toolkit::ConstrainedBox::sized(
                    content.width(), content.height(),
                    toolkit::DecoratedBox::colored(toolkit::Color(0xFF2040C0)));
            },
            placement, std::move(options));
        (void)navigator().push(route);
        m_view->pump();
        return route;
    }
    std::shared_ptr<AnchoredPopupRoute> openOver(QRectF source, PopupPlacement placement,
                                                 AnchoredPopupOptions options = {},
                                                 QSizeF content = QSizeF(200, 150))
    {
        return open([source] { return std::optional<QRectF>(source); }, placement,
                    std::move(options), content);
    }

    // The popup's top-left corner in the window, after the last layout.
    [[nodiscard]] QPointF popupOrigin() const
    {
        auto* layout = findRender<RenderPopupLayout>(m_view->root().renderView());
        return layout ? layout->popupOffset() : QPointF(-1, -1);
    }
    [[nodiscard]] bool popupShown() const
    {
        return findRender<RenderPopupLayout>(m_view->root().renderView()) != nullptr;
    }

    int downsBelow = 0;
    int upsBelow = 0;
    int scrollsBelow = 0;

private:
    std::unique_ptr<toolkit::HeadlessView> m_view;
    toolkit::GlobalKey m_key;

public:
    // After the view it drives.
    std::unique_ptr<test_support::PageTester> tester =
        std::make_unique<test_support::PageTester>(*m_view);
};

} // namespace lumiq::testing
