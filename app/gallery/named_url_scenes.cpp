/*
 * Shows the named link form in two windows side by side and drives the second into batch mode.
 * namedUrlFormScene lays out the wide window, a gap and the narrow one, and pasteABatch finds its
 * targets by coordinates worked out from those same sizes. Moving or resizing a window therefore
 * means changing the constants with it.
 */
#include "app/gallery/named_url_scenes.h"

#include "app/features/form/named_url_form_view.h"
#include "app/gallery/scene_window.h"

#include "reactive/microtask_queue.h"
#include "toolkit/host/headless_view.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kNamedUrlWideWindow(1280, 720);
constexpr QSizeF kNamedUrlNarrowWindow(600, 720);
// Left edge of the second window in the view: 16 + 1280 + 16 = 1312.
constexpr double kNamedUrlNarrowLeft = 16 + 1280 + kNamedUrlSceneGap;

// The address in existing is the one that pasteABatch pastes as its fourth link.
ComponentPtr subscriptionForm(std::string label, std::string url)
{
    return std::make_shared<features::form::NamedUrlFormView>(
        features::form::NamedUrlFormViewOptions{.title = "Add profile",
                                                .form = {.label = std::move(label),
                                                         .url = std::move(url),
                                                         .urlLabel = {},
                                                         .labelValidator = {},
                                                         .urlValidator = {},
                                                         .batchAllowed = true,
                                                         .existing = {"https://sub.example/home"},
                                                         .withAgeSecretKey = true}});
}

// Draining first lets queued work take part in the frames of the advance; the second drain runs
// what those frames queued in turn.
void settleNamedUrlScene(toolkit::HeadlessView& view, std::chrono::milliseconds by)
{
    reactive::MicrotaskQueue::main().drain();
    view.advance(by);
    reactive::MicrotaskQueue::main().drain();
}

} // namespace

ComponentPtr namedUrlFormScene()
{
    return sceneWindowRow(
        {std::make_shared<SceneAppWindow>(SceneAppWindowOptions{
             .size = kNamedUrlWideWindow,
             .home = subscriptionForm("Work", "https://sub.example/work?token=8c1f")}),
         std::make_shared<SceneAppWindow>(SceneAppWindowOptions{.size = kNamedUrlNarrowWindow,
                                                                .home = subscriptionForm("", "")})},
        kNamedUrlSceneGap);
}

void pasteABatch(toolkit::HeadlessView& view)
{
    view.pump();
    // 1312 + 600 = 1912, so the first tap lands at (1826, 52) and the second, lower in the form,
    // at (1432, 128).
    const double narrowRight = kNamedUrlNarrowLeft + kNamedUrlNarrowWindow.width();
    // The batch toggle sits before the confirm button at the end of the phone's bar.
    view.tap(QPointF(narrowRight - 86, 16 + 36));
    settleNamedUrlScene(view, std::chrono::milliseconds(400));
    view.tap(QPointF(kNamedUrlNarrowLeft + 120, 16 + 112));
    settleNamedUrlScene(view, std::chrono::milliseconds(100));
    // The tap above comes first so that the text has a field to go to. The lines mix shapes: a
    // list dash with a trailing comma, two links on one line, a known link, one without a scheme
    // and a malformed one.
    view.inputMethod({}, QStringLiteral("- https://sub.example/a,\n"
                                        "https://sub.example/b https://sub.example/c\n"
                                        "https://sub.example/home\n"
                                        "sub.example/d\n"
                                        "ftp:/broken"));
    view.mouseLeave();
    settleNamedUrlScene(view, std::chrono::milliseconds(1000));
}

} // namespace ui::gallery
