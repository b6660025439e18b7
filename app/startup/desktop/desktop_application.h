#pragma once

#include "app/common/system/window_position.h"
#include "app/plugins/window/window_centring.h"

#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

namespace plugins {
class ChannelRegistry;
}
namespace toolkit {
class Component;
}

namespace startup {

// What the runner hands the application: where its root view is shown, the command line, and
// the desktop's displays as they are at each call.
struct LaunchHost {
    std::function<void(std::shared_ptr<const toolkit::Component>)> showContent;
    QStringList arguments;
    std::function<plugins::ScreenLayout()> screens;
    std::function<std::vector<common::DisplayArea>()> displays;
    // The host window's picture as it is shown now.
    std::function<QImage()> picture;
};

// The application as the runner starts it: the start-up over the desktop's services, then the
// root view. Made after the application object and destroyed before it; main thread only.
class DesktopApplication final {
public:
    explicit DesktopApplication(LaunchHost host);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    // Where the runner registers the native sides of its plugins, before start().
    [[nodiscard]] plugins::ChannelRegistry& channels();
    // Runs the start-up; it goes on from the event loop.
    void start();
    // The command line of a later launch, handed over by the runner: its links reach the
    // link handling once the application listens for them.
    void receiveArguments(const QStringList& arguments);
    // Ends the program as the exit control does, running the whole exit sequence; before the
    // start-up made it, the process ends at once, having set nothing that needs undoing.
    void requestExit();

private:
    class Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace startup
