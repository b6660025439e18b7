#include "app/manager/window_header_container.h"

#include "app/manager/window_header_actions.h"
#include "app/plugins/window/desktop_window.h"
#include "app/plugins/window/window_caption_controller.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/view_mode.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/chrome/window_header_bar.h"
#include "lumiq_ui/chrome/window_header_layout.h"
#include "reactive/spawn.h"
#include "toolkit/foundation/value_notifier.h"

#include <memory>

namespace manager {
namespace {

class WindowHeaderState final : public ui::ScreenState<WindowHeader> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const WindowHeaderPorts& ports = component().ports();
        std::optional<double> opacity;
        if (!watch(providers::isMobileViewProvider))
            opacity = watch(providers::windowBlurProvider);
        plugins::DesktopWindow& window = ports.window;
        plugins::WindowCaptionController& caption = *m_controller;
        WindowHeaderCallbacks callbacks{
            [&caption] { reactive::spawn(caption.togglePin(), "togglePin"); },
            [&window] { reactive::spawn(window.minimize(), "minimize"); },
            [&caption] { reactive::spawn(caption.toggleMaximized(), "toggleMaximized"); },
            ports.onClose};
        toolkit::ComponentPtr bar =
            std::make_shared<lumiq::WindowHeaderBar>(lumiq::WindowHeaderBarOptions{
                .onStartDragging =
                    [&window] { reactive::spawn(window.startDragging(), "startDragging"); },
                .onDoubleTap = callbacks.onMaximize,
                .backgroundOpacity = opacity,
                .actions = std::make_shared<WindowHeaderActions>(m_caption, callbacks)});
        return ports.barWrapper ? ports.barWrapper(std::move(bar)) : bar;
    }

protected:
    void initState() override
    {
        m_controller = std::make_unique<plugins::WindowCaptionController>(
            component().ports().window,
            [this](const plugins::WindowCaptionState& state) { m_caption.setValue(state); });
    }

    void dispose() override { m_controller->dispose(); }

private:
    toolkit::ValueNotifier<plugins::WindowCaptionState> m_caption;
    std::unique_ptr<plugins::WindowCaptionController> m_controller;
};

} // namespace

toolkit::ComponentPtr WindowHeaderContainer::build(toolkit::BuildContext&) const
{
    return std::make_shared<lumiq::WindowHeaderLayout>(std::make_shared<WindowHeader>(m_ports),
                                                       m_child);
}

std::unique_ptr<toolkit::State> WindowHeader::createState() const
{
    return std::make_unique<WindowHeaderState>();
}

} // namespace manager
