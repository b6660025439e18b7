#pragma once

#include "app/xboard/shell/adapters/xb_nodes_view.h"

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

class XbNodesAdapter;

struct XbNodeRowOptions {
    XbNodeItem node;
    // The group's current node: tinted, outlined in the accent, with a check mark.
    bool selected = false;
    // Taller, for rows standing two to a line.
    bool spacious = false;
    // The node an automatic group chose by itself: tagged "自动".
    bool autoPick = false;
    // None for rows of groups the user cannot pick in.
    std::function<void()> onTap = {};
};

// One node of a group's list: its name, the tag, its latency and the check mark, on a card.
class XbNodeRow final : public toolkit::StatelessComponent {
public:
    static constexpr double kGap = 8;
    static constexpr double kSpaciousPadding = 13;
    static constexpr double kPadding = 11;

    XbNodeRow(reactive::Container& container, XbNodesAdapter* adapter, XbNodeRowOptions options,
              toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container), m_adapter(adapter),
          m_options(std::move(options))
    {}

    [[nodiscard]] const XbNodeRowOptions& options() const { return m_options; }
    [[nodiscard]] double verticalPadding() const
    {
        return m_options.spacious ? kSpaciousPadding : kPadding;
    }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbNodesAdapter* m_adapter;
    XbNodeRowOptions m_options;
};

} // namespace xbpanel
