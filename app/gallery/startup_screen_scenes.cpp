/*
 * Shows the failed-start screen and the disclaimer in gallery windows and drives them to a wanted
 * state. The scene functions lay out windows that each build their content over a container of
 * their own. The driving functions then work on a headless view: they settle it, search the render
 * tree for a text or an input field, and tap the middle of what they find. They act on what is
 * already rendered, so the matching scene has to be in the view first.
 */
#include "app/gallery/startup_screen_scenes.h"

#include "app/common/app_state.h"
#include "app/gallery/scene_window.h"
#include "app/models/settings/config.h"
#include "app/pages/init_error/init_error_screen.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/runtime_holders.h"
#include "app/views/disclaimer/disclaimer_view.h"

#include "lumiq_ui/app/init_error_theme.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/microtask_queue.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <chrono>

namespace ui::gallery {
namespace {

using namespace std::chrono_literals;
using toolkit::ComponentPtr;

// The scene sizes in the header repeat this 16, as in 32 + 1280 + 16 + 400 = 1728, so both must
// change together.
constexpr double kScreenSceneGap = 16;

// Every render node of the view under `at`, in paint order.
void eachScreenRender(toolkit::RenderObject& at,
                      const std::function<void(toolkit::RenderObject&)>& visit)
{
    // A node comes before its children, so of several matches the last one visited is painted
    // latest; restateWrongly relies on that.
    visit(at);
    at.visitChildren([&visit](toolkit::RenderObject& child) { eachScreenRender(child, visit); });
}

// The node must be a RenderBox, as the cast is unchecked; callers pass paragraphs and editables
// found by dynamic_cast. A null ancestor maps the box up to the root, which gives the coordinates
// that tap uses.
QRectF screenBoundsOf(toolkit::RenderObject& node)
{
    auto& box = static_cast<toolkit::RenderBox&>(node);
    return box.transformTo(nullptr).mapRect(QRectF(QPointF(), box.size()));
}

// Centres are gathered before the first tap, because a tap can rebuild the tree that is being
// walked. The text must match in full, and without a match nothing is tapped.
void tapEveryText(toolkit::HeadlessView& view, const QString& text)
{
    std::vector<QPointF> centres;
    eachScreenRender(view.root().renderView(), [&](toolkit::RenderObject& node) {
        if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&node);
            paragraph && paragraph->text().toPlainText() == text)
            centres.push_back(screenBoundsOf(node).center());
    });
    for (const QPointF& centre : centres) {
        view.tap(centre);
        view.advance(50ms);
    }
}

// One window of a screen with what it runs over: English words, fresh settings and a state
// container on the view's clock, in the brightness of the theme around it.
class ScreenWindow final : public toolkit::StatefulComponent {
public:
    using Build = std::function<ComponentPtr(reactive::Container&)>;

    ScreenWindow(QSizeF size, bool failureTheme, Build build)
        : m_size(size), m_failureTheme(failureTheme), m_build(std::move(build))
    {}

    [[nodiscard]] QSizeF size() const { return m_size; }
    [[nodiscard]] bool failureTheme() const { return m_failureTheme; }
    [[nodiscard]] const Build& content() const { return m_build; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QSizeF m_size;
    bool m_failureTheme;
    Build m_build;
};

class ScreenWindowState final : public toolkit::StateOf<ScreenWindow> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        const QSizeF size = component().size();
        // Made at the first build and then kept, so rebuilds keep the state. The view size is told
        // once, from the first build's size, and is the window's own rather than the canvas's.
        if (!m_container) {
            m_container = std::make_unique<reactive::Container>(
                providers::buildStartupOverrides(common::AppState{}, models::Config{}, false),
                scheduler().timers());
            m_container->notifier(providers::viewSizeProvider)
                ->setState({size.width(), size.height()});
        }
        // The content function runs on each build, over the same container; the component it
        // returns must not outlive this state.
        SceneAppWindowOptions options{.size = size, .home = component().content()(*m_container)};
        if (component().failureTheme())
            options.theme = lumiq::initErrorThemeFor;
        return std::make_shared<SceneAppWindow>(std::move(options));
    }

private:
    std::unique_ptr<reactive::Container> m_container;
};

std::unique_ptr<toolkit::State> ScreenWindow::createState() const
{
    return std::make_unique<ScreenWindowState>();
}

ComponentPtr screenRow(std::vector<ComponentPtr> windows)
{
    return sceneWindowRow(std::move(windows), kScreenSceneGap);
}

// Error and trace are fixed texts. The two tasks finish at once and the clipboard writer drops its
// text, so pressing the buttons leaves settings, process and clipboard alone.
ComponentPtr failureWindow(QSizeF size)
{
    return std::make_shared<ScreenWindow>(size, true, [](reactive::Container&) -> ComponentPtr {
        return std::make_shared<init_error::InitErrorScreen>(init_error::InitErrorScreenOptions{
            .error = QStringLiteral("The settings could not be opened (preferences_unopened)"),
            .stackTrace = QStringLiteral("#0 settings::Preferences::cache()\n"
                                         "#1 startup::DesktopApplication::Parts::initApp()\n"
                                         "#2 startup::runMain()\n#3 main"),
            .clearData = []() -> QCoro::Task<void> { co_return; },
            .exit = []() -> QCoro::Task<void> { co_return; },
            .writeClipboard = [](const std::string&) {}});
    });
}

ComponentPtr disclaimerWindow(QSizeF size, bool consent)
{
    // Consent is captured by value because the function runs later, when the window builds.
    return std::make_shared<ScreenWindow>(size, false, [consent](reactive::Container& container) {
        return std::make_shared<views::disclaimer::DisclaimerView>(container, consent);
    });
}

} // namespace

// The first second lets frames and timers run, the drain runs the microtasks they queued, and the
// last second shows what those changed.
void settleScreens(toolkit::HeadlessView& view)
{
    view.advance(1s);
    reactive::MicrotaskQueue::main().drain();
    view.advance(1s);
}

ComponentPtr initErrorScene()
{
    return screenRow({failureWindow({1280, 720}), failureWindow({400, 720})});
}

void copyTheFailureDetails(toolkit::HeadlessView& view)
{
    settleScreens(view);
    tapEveryText(view, QStringLiteral("Copy"));
    view.advance(500ms);
}

// The first two windows ask for consent; the third is built with consent false.
ComponentPtr disclaimerScene()
{
    return screenRow({disclaimerWindow({1280, 720}, true), disclaimerWindow({600, 720}, true),
                      disclaimerWindow({600, 720}, false)});
}

// Gives just the consent page; the dialog appears once restateWrongly has tapped Agree.
ComponentPtr restatementScene()
{
    return disclaimerWindow({600, 720}, true);
}

void restateWrongly(toolkit::HeadlessView& view)
{
    settleScreens(view);
    tapEveryText(view, QStringLiteral("Agree"));
    settleScreens(view);
    // The last editable in paint order wins, so a field in a dialog is preferred to one on the
    // page beneath it. If none is found, the function ends without typing.
    toolkit::RenderObject* field = nullptr;
    eachScreenRender(view.root().renderView(), [&field](toolkit::RenderObject& node) {
        if (dynamic_cast<toolkit::RenderEditable*>(&node))
            field = &node;
    });
    if (!field)
        return;
    // The tap gives the field focus, which it needs before text is sent.
    view.tap(screenBoundsOf(*field).center());
    view.advance(100ms);
    view.inputMethod({}, QStringLiteral("The Software itself does  not"));
    settleScreens(view);
}

} // namespace ui::gallery
