/*
 * Puts one page on a headless navigator, so form tests can find widgets, measure them and tap them
 * without a window. The page comes from a callback that runs again on each rebuild, which lets a
 * test change its captured variables and have the same route show them. Time stands still until a
 * test pumps or advances the view. Lookups go two ways: by component type through the element
 * tree, or by text through the render tree. Both give boxes in view coordinates, ready for a tap.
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

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace features::form::testing {

inline constexpr QSizeF kFormStageSize(900, 700);

// One page built by `page` on a navigator under the kit theme and the English messages, on the
// view's virtual clock; `rebuild` builds it again.
class FormStage final {
public:
    // Settles the page, or only runs its first frame for a page that animates without end (a
    // busy indicator), which never settles.
    explicit FormStage(std::function<toolkit::ComponentPtr()> page, QSizeF size = kFormStageSize,
                       test_support::AfterTap after = test_support::AfterTap::Settle)
        : view(size), m_page(std::move(page))
    {
        toolkit::NavigatorOptions navigator;
        navigator.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
                // The builder sits inside the route, so a rebuild calls the page callback again on
                // the same route instead of pushing a new one.
                return std::make_shared<toolkit::ListenableBuilder>(
                    m_rebuilds, [this](toolkit::BuildContext&) { return m_page(); });
            });
        view.setContent(std::make_shared<lumiq::Theme>(
            lumiq::testing::kitTheme(),
            std::make_shared<l10n::LocalizationsScope>(
                l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
                std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                    size, false, QSizeF(),
                    std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key()))))));
        if (after == test_support::AfterTap::Settle)
            tester.pumpAndSettle();
        else
            tester.pump();
    }

    // The number itself is never shown; changing it is what makes the builder run again. No frame
    // is produced here, so the caller has to settle or advance afterwards.
    void rebuild() { m_rebuilds.replaceValue(m_rebuilds.value() + 1); }
    void advance(std::chrono::milliseconds by)
    {
        // Time moves first, then the microtasks that this set off are drained, so their effects
        // are in place when the call returns.
        view.advance(by);
        reactive::MicrotaskQueue::main().drain();
    }

    // The first element of the component type T that `accept` takes, below `under` or anywhere
    // on the navigator.
    template <typename T>
    [[nodiscard]] toolkit::Element* find(
        const std::function<bool(const T&)>& accept = [](const T&) { return true; },
        toolkit::Element* under = nullptr)
    {
        toolkit::Element* found = nullptr;
        // Without a starting point the search covers the whole navigator. If that has no element
        // yet, the result is null, the same as for no match.
        if (!under)
            under = dynamic_cast<toolkit::Element*>(navigatorKey.currentContext());
        if (!under)
            return nullptr;
        visit(*under, [&](toolkit::Element& element) {
            const auto* component = dynamic_cast<const T*>(&element.component());
            // The walk goes parent first and does not stop early, so the check on found is what
            // keeps the first match. Later candidates are not passed to accept.
            if (!found && component && accept(*component))
                found = &element;
        });
        return found;
    }
    // The box of an element's render object in view coordinates.
    [[nodiscard]] static QRectF boxOf(toolkit::Element& element)
    {
        // An element without a render box gives an empty rectangle at the origin, whose centre is
        // (0, 0). Callers that tap should first make sure they have the right element.
        auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject());
        return box ? box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())) : QRectF();
    }
    // Matches a paragraph's complete text, never a part of it, and returns the first hit in tree
    // order. The search starts at the view's root, so it is not limited to the page's own route.
    [[nodiscard]] std::optional<QRectF> textBox(const QString& text)
    {
        std::optional<QRectF> rect;
        visitRender(view.root().renderView(), [&](toolkit::RenderObject& object) {
            auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
            if (!rect && paragraph && paragraph->text().toPlainText() == text)
                rect =
                    paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()));
        });
        return rect;
    }
    void tapText(const QString& text)
    {
        const std::optional<QRectF> at = textBox(text);
        // A failed ASSERT returns from this method only; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(at) << text.toStdString();
        view.tap(at->center());
        tester.pumpAndSettle();
    }

    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});

private:
    // Declared before the view so that it is destroyed after it: the builder in the view's tree
    // listens to this notifier.
    toolkit::ValueNotifier<int> m_rebuilds{0};

public:
    toolkit::HeadlessView view;
    toolkit::GlobalKey navigatorKey;
    // Bound to the view, so it has to be declared after it.
    test_support::PageTester tester{view};

private:
    // Calls back for the descendants only, not for the starting element, so a search below an
    // element never returns that element.
    static void visit(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
    {
        at.visitChildren([&each](toolkit::Element& child) {
            each(child);
            visit(child, each);
        });
    }
    // Unlike the element walk, this one includes its starting object.
    static void visitRender(toolkit::RenderObject& at,
                            const std::function<void(toolkit::RenderObject&)>& each)
    {
        each(at);
        at.visitChildren([&each](toolkit::RenderObject& child) { visitRender(child, each); });
    }

    std::function<toolkit::ComponentPtr()> m_page;
};

} // namespace features::form::testing
