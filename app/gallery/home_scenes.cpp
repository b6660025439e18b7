/*
 * Shows the start frame in several window shapes, on the home page and on the tools section, and
 * prepares a page change that can be caught midway. Scenes adjust a frame's state through the
 * callback that receives its container. The fade works in two steps: building the scene stores
 * that container's address, and chooseToolsOnceSettled later uses it to switch the page.
 */
#include "app/gallery/home_scenes.h"

#include "app/gallery/start_frame_scenes.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/flex_components.h"

#include <chrono>

namespace ui::gallery {
namespace {

// The container of the fade scene's frame, for the change its act makes.
reactive::Container*& fadingHome()
{
    // Does not own the container; null until a fade scene has handed one over, and replaced
    // whenever another does.
    static reactive::Container* container = nullptr;
    return container;
}

} // namespace

toolkit::ComponentPtr homeScene()
{
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kStartFrameGap;
    return toolkit::Flex::row({startFrame(kStartFrameWide), startFrame(kStartFrameNarrow),
                               startFrame(kStartFrameNarrow, {.floatingNavigationBar = false})},
                              row);
}

toolkit::ComponentPtr toolsScene()
{
    // Both windows run this on their own container, so each starts on the tools page with
    // developer mode on.
    const auto onTools = [](reactive::Container& container) {
        container.notifier(providers::currentPageLabelProvider)->setState(models::PageLabel::Tools);
        container.notifier(providers::appSettingProvider)->update([](auto props) {
            props.developerMode = true;
            return props;
        });
    };
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = kStartFrameGap;
    return toolkit::Flex::row(
        {startFrame({kStartFrameWide.width(), kToolsWindowHeight}, {.onContainer = onTools}),
         startFrame({kStartFrameNarrow.width(), kToolsWindowHeight}, {.onContainer = onTools})},
        row);
}

toolkit::ComponentPtr homeFadeScene()
{
    // With the docked bar: the dock's lens takes longer to settle than the scene is given.
    return startFrame(kStartFrameNarrow, {.floatingNavigationBar = false,
                                          .onContainer = [](reactive::Container& container) {
                                              fadingHome() = &container;
                                          }});
}

// Call it after the fade scene is built and while its frame still exists; with no container stored
// it only advances the clock. The change comes at 1000 ms, so a picture 110 ms later, at 1110 ms,
// falls halfway through the 220 ms fade.
void chooseToolsOnceSettled(toolkit::HeadlessView& view)
{
    view.advance(std::chrono::milliseconds(kHomeFadeFrom));
    if (reactive::Container* container = fadingHome())
        container->notifier(providers::currentPageLabelProvider)
            ->setState(models::PageLabel::Tools);
}

} // namespace ui::gallery
