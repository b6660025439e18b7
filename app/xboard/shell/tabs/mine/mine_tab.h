#pragma once

#include "app/presentation/clipboard.h"
#include "app/presentation/manual_download.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

struct MineTabOptions {
    // Opens the login sheet.
    std::function<void()> onLogin = {};
    // Whether the Mine tab is the shell's current tab; the account card counts up each time it
    // turns true.
    bool active = false;
    presentation::ClipboardWriter writeClipboard = presentation::setClipboardText;
    presentation::LinkOpener openLink = presentation::openInBrowser;
};

// The shell's third tab: the account at a glance (a guest card while signed out), its plan
// actions, and the entries into the panel's pages and the settings. Narrower than 840 it is one
// list under a header; from 840 on the content header stands over two columns, the account
// and its entries on the left, the application's on the right, limited to 1000 wide (1240 from
// 1680, 1480 from 2400).
//
// Signed in, a pull or the refresh button fetches the subscription and checks for an update,
// then reloads the account, and refuses another refresh for 60 seconds, which the button counts
// down. A refresh whose session ended meanwhile changes nothing; any change of the sign-in
// state ends the refresh and the countdown.
class MineTab final : public toolkit::StatefulComponent {
public:
    static constexpr double kWideFrom = 840;
    static constexpr double kColumnGap = 22;

    MineTab(reactive::Container& container, MineTabOptions options)
        : m_container(container), m_options(std::move(options))
    {}

    // The wide layout's content width limit for a tab `width` wide.
    [[nodiscard]] static double maxContentWidth(double width);

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const MineTabOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    MineTabOptions m_options;
};

} // namespace xbpanel
