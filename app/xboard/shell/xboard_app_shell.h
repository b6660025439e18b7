#pragma once

#include "toolkit/widgets/stateful_component.h"

#include "reactive/provider.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace providers {
class ProxiesAction;
class RunningSwitch;
} // namespace providers
namespace reactive {
class Container;
}

namespace xbpanel {

class XbConnectAdapter;
class XbNodesAdapter;

// Whether the shell shows its mobile layout (bottom bar and swipeable pages): the core
// client's mobile view mode, up to 600 wide.
extern const reactive::Provider<bool> xbIsMobileViewProvider;

// The adapters the shell owns, in the scope it builds its tabs in; reading them elsewhere fails.
extern const reactive::Provider<XbNodesAdapter*> xbNodesAdapterProvider;
extern const reactive::Provider<XbConnectAdapter*> xbConnectAdapterProvider;

// What the shell hands one of its tabs.
struct XbTabInputs {
    // The shell's scope: the container with the adapters above.
    reactive::Container& scope;
    // Opens the login sheet.
    std::function<void()> onLogin;
    // Home: shows a node of a group in the Nodes tab.
    std::function<void(std::string group, std::string node)> onTapToNodes;
    // Nodes: selects the Mine tab.
    std::function<void()> onOpenMine;
    // Nodes: the latest jump request; the revision grows with every request.
    std::optional<std::string> targetGroup;
    std::optional<std::string> targetNode;
    int targetRevision = 0;
    // Mine: whether it is the current tab.
    bool mineActive = false;
};

// Builds the content of a tab by index (0 Home, 1 Nodes, 2 Mine, 3 the embedded settings).
using XbTabBuilder = std::function<toolkit::ComponentPtr(int index, const XbTabInputs& inputs)>;

// The shell's own tabs by index; a tab not built yet is an empty view, and the embedded
// settings page stands under the content header.
[[nodiscard]] toolkit::ComponentPtr xbShellTab(int index, const XbTabInputs& inputs);

// The core client's actions the shell's adapters work through. Both are there in the running
// program; a gallery scene, where no core runs, passes neither and its tabs find no adapters
// (null in the scope).
struct XboardAppShellParts {
    reactive::Container& container;
    providers::ProxiesAction* proxies = nullptr;
    providers::RunningSwitch* running = nullptr;
    XbTabBuilder tabs = &xbShellTab;
};

// The panel edition's root screen. Narrow (the mobile view mode) it shows the three tabs as
// swipeable pages over a bottom bar; otherwise the side rail beside a nested navigator whose
// first page stacks the tabs and, from its first selection on, the settings page, so pages the
// tabs push open beside the rail. Every tab sits in an error boundary of its label, so a tab
// that fails to build shows the panel's fallback while the others keep working; tabs keep
// their state while hidden.
//
// It owns one nodes adapter and one connect adapter for its life and hands them to the tabs in
// its scope. It returns to the Mine tab with a toast when the session expires while signed out
// (once per notice, the newest only), and offers an available update once for its life, when
// its route is the current one. Installs the panel's build-failure fallback before its first
// build and logs its version at every start.
class XboardAppShell final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kPageMotion{300};

    explicit XboardAppShell(XboardAppShellParts parts, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_parts(std::move(parts))
    {}

    [[nodiscard]] const XboardAppShellParts& parts() const { return m_parts; }
    [[nodiscard]] reactive::Container& container() const { return m_parts.container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XboardAppShellParts m_parts;
};

} // namespace xbpanel
