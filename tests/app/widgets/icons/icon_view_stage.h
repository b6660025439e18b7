#pragma once

#include "app/ui/localizations_scope.h"
#include "app/widgets/icons/icon_store.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace icon_views_test {

// An icon view on the first page of a navigator, under the kit theme, the English messages and
// an icon store that downloads nothing unless given one; on the view's virtual clock.
class IconViewStage {
public:
    using Page = std::function<toolkit::ComponentPtr(toolkit::BuildContext&)>;

    IconViewStage(QSizeF size, Page page, widgets::IconStore* store = nullptr)
        : view(size), m_size(size), m_store(store ? store : &m_offline)
    {
        show(std::move(page));
    }

    void show(Page page)
    {
        toolkit::NavigatorOptions navigator;
        navigator.initialRouteObject = std::make_shared<toolkit::PageRoute>(
            [page = std::move(page)](toolkit::BuildContext& context) -> toolkit::ComponentPtr {
                return toolkit::DecoratedBox::colored(lumiq::testing::kPage, page(context));
            });
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                    m_size, false, QSizeF(),
                    std::make_shared<widgets::IconStoreScope>(
                        *m_store,
                        std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key())))))));
    }

    // Runs the clock and the queued continuations a step at a time until `condition` holds,
    // for at most ten virtual seconds.
    bool settleUntil(const std::function<bool()>& condition)
    {
        for (int step = 0; step < 200; ++step) {
            reactive::MicrotaskQueue::main().drain();
            if (condition())
                return true;
            view.advance(std::chrono::milliseconds(50));
        }
        return condition();
    }

    [[nodiscard]] std::optional<QRectF> textBounds(const QString& text)
    {
        const auto found =
            test_support::findShownText(view, text, QRectF(QPointF(-1e6, -1e6), QSizeF(2e6, 2e6)));
        return found ? std::optional(found->bounds) : std::nullopt;
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view;
    test_support::PageTester tester{view};
    toolkit::GlobalKey navigatorKey;

private:
    QSizeF m_size;
    widgets::IconStore m_offline{widgets::IconStore::Options{}};
    widgets::IconStore* m_store;
};

} // namespace icon_views_test
