#include "app/providers/actions/theme_action.h"

#include "app/providers/runtime_holders.h"

#include "reactive/container.h"

#include <utility>

namespace providers {

ThemeAction::ThemeAction(reactive::Container& container, PlatformBrightness platformBrightness)
    : m_container(container), m_platformBrightness(std::move(platformBrightness))
{}

// The callbacks hold what they need by value and the container they run in, so an action
// released before its frame ends leaves nothing dangling.
void ThemeAction::updateBrightness()
{
    m_container.runAfterFrame([&container = m_container, read = m_platformBrightness] {
        container.notifier(systemBrightnessProvider)->setState(read());
    });
}

void ThemeAction::updateViewSize(common::ViewSize size)
{
    m_container.runAfterFrame(
        [&container = m_container, size] { container.notifier(viewSizeProvider)->setState(size); });
}

} // namespace providers
