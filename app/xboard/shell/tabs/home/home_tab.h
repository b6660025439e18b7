#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

class XbConnectAdapter;
class XbNodesAdapter;

struct HomeTabParts {
    // The shell's scope.
    reactive::Container& container;
    // The shell's adapters; none in a gallery scene, where the orb only shows its state.
    XbConnectAdapter* connect = nullptr;
    XbNodesAdapter* nodes = nullptr;
    std::function<void()> onLogin;
    // Opens the Nodes tab on a node of a group.
    std::function<void(std::string group, std::string node)> onTapToNodes;
};

// The panel shell's first tab: the connect orb with what a user wants to see around it. Below
// 840 of its own width a single scrolling column, from 840 a header over two columns whose
// content grows to at most 1000, 1240 or 1480. A guest sees the login banner and the locked
// orb, whose connect check refuses with a toast.
class HomeTab final : public toolkit::StatefulComponent {
public:
    explicit HomeTab(HomeTabParts parts) : m_parts(std::move(parts)) {}

    [[nodiscard]] const HomeTabParts& parts() const { return m_parts; }
    [[nodiscard]] reactive::Container& container() const { return m_parts.container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    HomeTabParts m_parts;
};

} // namespace xbpanel
