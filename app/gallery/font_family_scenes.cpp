/*
 * Shows the font family page in two windows, one still waiting for its families and one that
 * receives them after a delay. The page's state chooses the reader by its loading flag and owns a
 * container and a preview queue, so neither window's settings or reveals touch the other's. The
 * delayed reader sleeps on the frame scheduler's timers, so whoever advances that clock decides
 * how far the list has come.
 */
#include "app/gallery/font_family_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/providers/settings_holders.h"
#include "app/views/theme/font_family/font_family_view.h"
#include "app/widgets/fonts/font_preview_label.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"
#include "reactive/timer_service.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/state.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Families the build machine installs, so that each is drawn in its own font.
const fonts::FontFamilies& sceneFontFamilies()
{
    static const fonts::FontFamilies families{"DejaVu Math TeX Gyre",
                                              "DejaVu Sans",
                                              "DejaVu Sans Mono",
                                              "DejaVu Serif",
                                              "Inter",
                                              "Inter Display",
                                              "JetBrains Mono",
                                              "Noto Color Emoji",
                                              "Noto Sans CJK SC",
                                              "Noto Serif CJK SC",
                                              "Noto Sans Mono CJK SC"};
    return families;
}

// A coroutine function with the completer as a parameter, because its frame then keeps a copy
// while it waits; captures of a coroutine lambda would be gone with the lambda. The copy shares
// its outcome with the original, so completing m_families ends this wait.
QCoro::Task<fonts::FontFamilies>
awaitSceneFamilies(reactive::SharedCompleter<fonts::FontFamilies> families)
{
    QCoro::Task<fonts::FontFamilies> arriving = families.future();
    co_return co_await arriving;
}

// The 1000 ms run from the moment the reader is called. At kFontFamilyRevealing, 1080, the list
// has been there for about 80 ms. `timers` is held by reference and has to outlive the wait.
QCoro::Task<fonts::FontFamilies> laterSceneFamilies(reactive::TimerService& timers)
{
    QCoro::Task<void> reading = timers.sleep(std::chrono::milliseconds(kFontFamilyListArrives));
    co_await reading;
    co_return sceneFontFamilies();
}

// The page over settings and a reveal queue of its own, its families read late or never.
class SceneFontFamilyPage final : public toolkit::StatefulComponent {
public:
    explicit SceneFontFamilyPage(bool loading) : m_loading(loading) {}

    [[nodiscard]] bool loading() const { return m_loading; }
    // Defined below the state class, which it has to construct.
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_loading;
};

class SceneFontFamilyPageState final : public toolkit::StateOf<SceneFontFamilyPage> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        fonts::SystemFontFamiliesReader reader;
        // This future is completed nowhere but in dispose, which keeps the page in its loading
        // state for as long as it is shown.
        if (component().loading())
            reader = [families = m_families] { return awaitSceneFamilies(families); };
        else
            reader = [&timers = scheduler().timers()] { return laterSceneFamilies(timers); };
        // The page gets the queue's address, so the queue belongs to this state and not to a
        // single build. The fixed seed keeps the artwork the same in every picture.
        return std::make_shared<views::theme::FontFamilyView>(
            m_container, views::theme::FontFamilySources{.queue = &m_queue,
                                                         .reader = std::move(reader),
                                                         .illustrationSeed = 5});
    }

protected:
    // Set before the first build, so the page opens with "Inter", one of the scene's families, as
    // the chosen one.
    void initState() override
    {
        m_container.notifier(providers::themeSettingProvider)->update([](auto props) {
            props.fontFamily = "Inter";
            return props;
        });
    }
    // The waiting page gives up its read, so that nothing is left waiting.
    void dispose() override { m_families.complete({}); }

private:
    reactive::Container m_container;
    widgets::FontPreviewQueue m_queue;
    reactive::SharedCompleter<fonts::FontFamilies> m_families;
};

std::unique_ptr<toolkit::State> SceneFontFamilyPage::createState() const
{
    return std::make_unique<SceneFontFamilyPageState>();
}

} // namespace

// The gap of 16 is also counted in kFontFamilySceneSize, so the two change together.
ComponentPtr fontFamilyScene()
{
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kFontFamilyWindow, .home = std::make_shared<SceneFontFamilyPage>(true)}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kFontFamilyWindow, .home = std::make_shared<SceneFontFamilyPage>(false)})},
        16);
}

} // namespace ui::gallery
