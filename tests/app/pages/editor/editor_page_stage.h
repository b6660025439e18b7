/*
 * Hosts editor pages in a headless view for tests, with the theme, messages, dialogs and native
 * library they need. The constructor builds a navigator over a plain page; a test pushes pages
 * onto it, drives them by keys, pointer or time, and queries the component and render trees. Two
 * notifiers control rebuilding: one makes the pushed pages run their options again, the other
 * replaces the theme. The order of the members matters, because pages refer to the container and
 * the notifiers until the view is gone.
 */
#pragma once

#include "app/pages/editor/editor_page.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/native_lib_provider.h"
#include "app/ui/localizations_scope.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/widgets/code_editor/code_editor.h"
#include "app/widgets/code_editor/code_editor_controller.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "tests/app/pages/editor/ready_native_lib.h"
#include "tests/support/drain_idle.h"
#include "tests/support/loaded_messages.h"
#include "tests/support/lumiq_ui/kit_scene.h"
#include "tests/support/lumiq_ui/page_tester.h"
#include "tests/support/providers/recording_presenter.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/element.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/text_components.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace editor_page::testing {

inline constexpr QSizeF kEditorStageSize(900, 640);

// A navigator under the kit theme and the English messages, with a plain first page, onto which
// a test pushes editor pages; dialogs are recorded, the clock is the view's.
class EditorStage final {
public:
    // `state` adds to the dialogs and the support library (settings seeded from a file).
    explicit EditorStage(core::NativeLib* library = &readyLibrary(), QSizeF size = kEditorStageSize,
                         std::vector<reactive::Override> state = {})
        : container(withPageServices(std::move(state), library)), view(size)
    {
        dialogs.setPresenter(presenter);
        toolkit::NavigatorOptions navigator;
        // A first page that stays beneath, so that an editor page can be popped and leave
        // something to return to.
        navigator.initialRouteObject =
            std::make_shared<toolkit::PageRoute>([](toolkit::BuildContext&) {
                return std::make_shared<toolkit::Text>(QString("home"));
            });
        // Built once and captured by the builder below. A change of look makes a new Theme around
        // this same component, so the navigator and the pages pushed onto it keep their state.
        toolkit::ComponentPtr pages = std::make_shared<l10n::LocalizationsScope>(
            l10n::Locale{"en", {}, {}}, l10n::LocalizationsScope::Resources().add(words),
            std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
                size, false, QSizeF(),
                std::make_shared<toolkit::Navigator>(navigator, navigatorKey.key()))));
        view.setContent(std::make_shared<toolkit::ListenableBuilder>(
            m_look, [this, pages](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                const auto [dark, platform] = m_look.value();
                return std::make_shared<lumiq::Theme>(
                    lumiq::testing::kitTheme(
                        dark ? lumiq::Brightness::Dark : lumiq::Brightness::Light, platform),
                    pages);
            }));
        tester.pumpAndSettle();
    }
    // What the pages set going on workers (the completion's collection of words) lands while
    // they stand.
    ~EditorStage() { test_support::drainIdle({&view.timers()}); }
    // Callbacks held by the view and its pages capture this stage by address, so it must stay
    // where it was made.
    EditorStage(const EditorStage&) = delete;
    EditorStage& operator=(const EditorStage&) = delete;

    // Pushes the page the options make, rebuilt from them whenever `rebuild` runs.
    void push(std::function<EditorPageOptions()> options, bool settleAfter = true)
    {
        pushPage(
            [this, options = std::move(options)]() -> toolkit::ComponentPtr {
                return std::make_shared<EditorPage>(container, options());
            },
            settleAfter);
    }
    void pushPage(std::function<toolkit::ComponentPtr()> page, bool settleAfter = true)
    {
        m_page = std::move(page);
        route = std::make_shared<toolkit::PageRoute>([this](toolkit::BuildContext&) {
            return std::make_shared<toolkit::ListenableBuilder>(
                m_rebuilds, [page = m_page](toolkit::BuildContext&) { return page(); });
        });
        (void)navigator().push(route);
        // A test that wants to see the page before its frames have settled passes false and pumps
        // for itself.
        if (settleAfter)
            tester.pumpAndSettle();
    }
    // The new number only has to differ from the last one to notify the listeners. It reaches each
    // mounted page, not just the top one, and unlike setDark it leaves the pumping to the caller.
    void rebuild() { m_rebuilds.replaceValue(m_rebuilds.value() + 1); }
    void setDark(bool dark)
    {
        m_look.setValue({dark, m_look.value().second});
        tester.pumpAndSettle();
    }
    // The platform of the kit's theme; a desktop one at first.
    void setPlatform(lumiq::TargetPlatform platform)
    {
        m_look.setValue({m_look.value().first, platform});
        tester.pumpAndSettle();
    }

    // Needs a mounted navigator, which the constructor has seen to by the time a test can call
    // this.
    [[nodiscard]] toolkit::NavigatorState& navigator()
    {
        return *navigatorKey.currentState<toolkit::NavigatorState>();
    }
    // Speaks of the page pushed last; false before the first push and after that page is popped.
    [[nodiscard]] bool pageShown() const { return route && route->isActive(); }

    void advance(std::chrono::milliseconds by)
    {
        view.advance(by);
        // Microtasks are drained on both sides of the wait, because what arrives during it can
        // queue more. The condition is true from the start, so the wait does not hold out for any
        // particular state.
        reactive::MicrotaskQueue::main().drain();
        test_support::waitUntil([] { return true; });
        reactive::MicrotaskQueue::main().drain();
    }

    template <typename T>
    [[nodiscard]] std::vector<const T*> all()
    {
        std::vector<const T*> found;
        // The matches come in tree order, a parent before its children, so callers take back() for
        // the topmost page. The navigator's own element is the starting point and is not itself
        // tested. The pointers belong to the tree and should be fetched again after a pump.
        if (auto* under = dynamic_cast<toolkit::Element*>(navigatorKey.currentContext()))
            visit(*under, [&found](toolkit::Element& element) {
                if (const auto* component = dynamic_cast<const T*>(&element.component()))
                    found.push_back(component);
            });
        return found;
    }
    [[nodiscard]] const ui::Scaffold* frame()
    {
        const auto frames = all<ui::Scaffold>();
        return frames.empty() ? nullptr : frames.back();
    }
    // The controller of the last editor in the tree, or null when no editor is shown; with two
    // pages open it is the upper one.
    [[nodiscard]] widgets::CodeEditorController* editing()
    {
        const auto editors = all<widgets::CodeEditor>();
        return editors.empty() ? nullptr : editors.back()->options().controller;
    }
    [[nodiscard]] bool saveEnabled()
    {
        const ui::Scaffold* shown = frame();
        // A confirmation button can be shown but disabled, in which case it has no handler; only
        // one that can be pressed counts.
        return shown && shown->options().confirmation &&
               bool(shown->options().confirmation->onPressed);
    }
    // The box of the element that shows the component, in view coordinates.
    [[nodiscard]] QRectF boxOf(const toolkit::Component* wanted)
    {
        // Stays empty when the component is not in the tree, so callers can test for that with
        // isEmpty().
        QRectF found;
        if (auto* under = dynamic_cast<toolkit::Element*>(navigatorKey.currentContext()))
            visit(*under, [&found, wanted](toolkit::Element& element) {
                if (&element.component() != wanted)
                    return;
                if (auto* box = dynamic_cast<toolkit::RenderBox*>(element.findRenderObject()))
                    found = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size()));
            });
        return found;
    }
    [[nodiscard]] std::vector<QString> texts()
    {
        std::vector<QString> found;
        // Reads the paragraphs of the render tree, so it finds text whichever component made it.
        visitRender(view.root().renderView(), [&found](toolkit::RenderObject& object) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object))
                found.push_back(paragraph->text().toPlainText());
        });
        return found;
    }
    [[nodiscard]] bool shows(const QString& text)
    {
        const std::vector<QString> shown = texts();
        // The whole paragraph has to match: "1 / 34" is not found in "1 / 3400".
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    void type(const QString& text)
    {
        // Only a to z get their own key code, such as Key_A + 2 for c. Other characters go out as
        // Key_Space, and the string sent along says what is really typed: "7" arrives as Key_Space
        // with the text "7".
        for (const QChar c : text)
            view.pressKey(c.unicode() >= 'a' && c.unicode() <= 'z' ? Qt::Key_A + (c.unicode() - 'a')
                                                                   : Qt::Key_Space,
                          {}, QString(c));
        tester.pumpAndSettle();
    }
    void control(int key)
    {
        view.pressKey(key, Qt::ControlModifier);
        tester.pumpAndSettle();
    }

    // Comes before dialogs, which is built from these messages; dialogs in turn comes before the
    // container, which is given its address.
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    presentation::Dialogs dialogs{*words};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();

private:
    // Outlive the view, whose pages listen to them.
    toolkit::ValueNotifier<int> m_rebuilds{0};
    // Whether the theme is dark, and its platform.
    toolkit::ValueNotifier<std::pair<bool, lumiq::TargetPlatform>> m_look{
        {false, lumiq::TargetPlatform::Windows}};
    std::function<toolkit::ComponentPtr()> m_page;

public:
    // Declared before the view, so that it is destroyed after it: the pages in the view hold on to
    // this container.
    reactive::Container container;
    toolkit::GlobalKey navigatorKey;
    std::shared_ptr<toolkit::PageRoute> route;
    toolkit::HeadlessView view;
    test_support::PageTester tester{view};

private:
    std::vector<reactive::Override> withPageServices(std::vector<reactive::Override> state,
                                                     core::NativeLib* library)
    {
        // Only the address is taken here. This runs while the container is being initialised, when
        // dialogs, declared earlier, already exists.
        state.push_back(providers::dialogsProvider.overrideWithValue(&dialogs));
        state.push_back(providers::nativeLibProvider.overrideWithValue(library));
        return state;
    }
    static void visit(toolkit::Element& at, const std::function<void(toolkit::Element&)>& each)
    {
        // Visits each child before going down into it, and leaves out the starting element, unlike
        // visitRender, which begins with the object it is given.
        at.visitChildren([&each](toolkit::Element& child) {
            each(child);
            visit(child, each);
        });
    }
    static void visitRender(toolkit::RenderObject& at,
                            const std::function<void(toolkit::RenderObject&)>& each)
    {
        each(at);
        at.visitChildren([&each](toolkit::RenderObject& child) { visitRender(child, each); });
    }
};

} // namespace editor_page::testing
