#pragma once

#include "app/xboard/shell/adapters/xb_connect_block.h"
#include "app/xboard/shell/tabs/home/xb_orb_face.h"

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

class XbConnectAdapter;
class XbNodesAdapter;

struct XbConnectOrbOptions {
    double size = 177;
    // A guest sees the lock badge and is asked to log in.
    XbOrbViewer viewer = XbOrbViewer::SignedIn;
    XbOrbLabels labels = XbOrbLabels::Inside;
    // Asked before a connect; a reason cancels it (the check shows its own toast).
    std::function<std::optional<XbConnectBlock>()> checkConnectBlock = {};
};

// The round button that connects and disconnects. It shows the state of the core client as
// the connect adapter reads it, follows it on every change of the panel's and the core's
// state, and presses through XbConnectTap, so rapid taps start one action and late results of
// an older one are dropped. Without a connect adapter (a gallery scene) it shows the state and
// ignores taps; without a nodes adapter it measures nothing after a connect.
//
// Motion: the arc spins and the sonar spreads only while booting or connecting; becoming
// connected from another state pops the core once (not on the first build, not under reduced
// motion); a press shrinks it a little. At rest nothing ticks.
class XbConnectOrb final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kPop{560};
    static constexpr std::chrono::milliseconds kPress{150};

    XbConnectOrb(reactive::Container& container, XbConnectAdapter* connect, XbNodesAdapter* nodes,
                 XbConnectOrbOptions options)
        : m_container(container), m_connect(connect), m_nodes(nodes), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] XbConnectAdapter* connect() const { return m_connect; }
    [[nodiscard]] XbNodesAdapter* nodes() const { return m_nodes; }
    [[nodiscard]] const XbConnectOrbOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbConnectAdapter* m_connect;
    XbNodesAdapter* m_nodes;
    XbConnectOrbOptions m_options;
};

} // namespace xbpanel
