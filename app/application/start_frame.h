#pragma once

#include "app/application/application.h"

#include "reactive/container.h"

#include <functional>
#include <memory>
#include <vector>

namespace plugins {
class DesktopWindow;
}
namespace providers {
class ThemeAction;
}

namespace application {

// What the start frame's drawn managers are tied to. Without a window there is no header bar:
// nothing would move, maximise or close it.
struct StartFramePorts {
    reactive::Container& container;
    providers::ThemeAction& theme;
    plugins::DesktopWindow* window = nullptr;
    // The header's close button.
    std::function<void()> onClose;
};

// The sections the home page navigates between, for the container the frame reads; the views
// that read state reach it through `container`, which is asked only once they are built.
[[nodiscard]] reactive::Override
startFrameSections(std::function<reactive::Container&()> container);

// The pages the profile screens open that live outside their folder, as far as they are built,
// for every screen that opens one.
[[nodiscard]] reactive::Override startFrameProfilePages();

// The pages one section opens or shows of another, for every screen that opens one.
[[nodiscard]] reactive::Override startFrameSectionPages();

// The frame the program starts with: the root view over the home page (the sections beside the
// sidebar, or above the dock when narrow) and the managers that shape it, outermost first: the
// "SAFE MODE" ribbon, the locale, the theme (which reports the view's size and layout), then
// `between`, the managers that only tie the state to the desktop, and the window's header bar
// innermost. What runs after the first frame, on disposal and on exit is the caller's to add.
[[nodiscard]] std::shared_ptr<ApplicationSetup>
startFrameSetup(const StartFramePorts& ports, std::shared_ptr<l10n::MessageRegistry> messages,
                toolkit::GlobalKey rootKey, std::vector<ManagerWrapper> between = {});

} // namespace application
