/*
 * Shows a column of settings rows inside a real navigator, so that dialogs and pages opened by a
 * row can be driven and inspected. The constructor builds the tree of theme, messages, text
 * measure and view scope, and settles it before a test touches it. Tests then find text by walking
 * the render tree, tap its centre and let the page settle again. Time comes from the view, so
 * waiting costs virtual seconds alone.
 */
#pragma once

#include "app/ui/localizations_scope.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace test_support {

// Used for the view and for the ViewScope in its tree, so that both state the same size.
inline constexpr QSizeF kSettingsRowStageSize(900, 600);

// Settings rows on the first page of a navigator under the kit theme and the English messages,
// on the view's virtual clock.
class SettingsRowStage final {
public:
    explicit SettingsRowStage(std::vector<toolkit::ComponentPtr> rows) : view(kSettingsRowStageSize)
    {
        toolkit::NavigatorOptions navigator;
        navigator.initialRouteObject = std::make_shared<toolkit::PageRoute>(
            [rows](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                toolkit::FlexOptions column;
                column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                return toolkit::DecoratedBox::colored(lumiq::testing::kPage,
                                                      toolkit::Flex::column(rows, column));
            });
        // The scopes wrap the navigator, not the first page, so routes pushed later find the same
        // theme and messages above them.
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                    kSettingsRowStageSize, false, QSizeF(),
                    std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key()))))));
        tester.pumpAndSettle();
    }

    // Runs the clock on until `condition` holds, for at most ten virtual seconds.
    void settleUntil(const std::function<bool()>& condition)
    {
        // At most 100 steps of 100 ms make ten seconds. The condition is tested before each step,
        // so one that already holds moves no time. Running out is not reported, so the caller has
        // to check the condition afterwards.
        for (int step = 0; step < 100 && !condition(); ++step) {
            view.advance(std::chrono::milliseconds(100));
            // Work queued by the timers that just fired runs before the condition is looked at
            // again.
            reactive::MicrotaskQueue::main().drain();
        }
    }
    [[nodiscard]] std::size_t routes() const
    {
        // The first page is a route as well, so the count starts at one and not at zero.
        return navigatorKey.currentState<toolkit::NavigatorState>()->history().size();
    }
    [[nodiscard]] bool shows(const QString& text) { return centreOf(text).has_value(); }
    void tapText(const QString& text)
    {
        const std::optional<QPointF> at = centreOf(text);
        // A missing text stops here, before the optional is read. The test body itself carries on.
        ASSERT_TRUE(at) << text.toStdString();
        view.tap(*at);
        tester.pumpAndSettle();
    }
    // Replaces the dialog field's text and leaves the caret in it.
    void typeIntoField(const QString& text)
    {
        // Looks from the root of the render tree, so a field in a dialog above the page is found
        // too.
        auto* field = lumiq::testing::findRender<toolkit::RenderEditable>(view.root().renderView());
        ASSERT_TRUE(field);
        // Focus comes from the tap, and the select-all and Delete after it rely on that.
        view.tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        view.pressKey(Qt::Key_A, Qt::ControlModifier);
        view.pressKey(Qt::Key_Delete);
        // An empty text leaves the field cleared.
        if (!text.isEmpty())
            view.inputMethod({}, text);
        tester.pumpAndSettle();
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view;
    toolkit::GlobalKey navigatorKey;
    PageTester tester{view};

private:
    [[nodiscard]] std::optional<QPointF> centreOf(const QString& text)
    {
        std::optional<QPointF> centre;
        // The walk does not stop at a match, so when a text occurs twice the one visited last
        // gives the centre.
        visit(view.root().renderView(), [&](toolkit::RenderObject& object) {
            auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
            // The paragraph's whole plain text has to be equal: "Port" does not match a paragraph
            // reading "Port 80".
            if (paragraph && paragraph->text().toPlainText() == text)
                centre = paragraph->transformTo(nullptr)
                             .mapRect(QRectF(QPointF(), paragraph->size()))
                             .center();
        });
        return centre;
    }
    static void visit(toolkit::RenderObject& at,
                      const std::function<void(toolkit::RenderObject&)>& each)
    {
        // Parents are visited before their children, at any depth.
        each(at);
        at.visitChildren([&each](toolkit::RenderObject& child) { visit(child, each); });
    }
};

} // namespace test_support
