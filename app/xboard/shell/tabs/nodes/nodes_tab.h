#pragma once

#include "app/xboard/shell/xboard_app_shell.h"

#include "toolkit/widgets/stateful_component.h"

namespace xbpanel {

// The shell's Nodes tab: the groups of the running profile and, for the chosen one, its nodes,
// where the user picks the outbound and measures latency; and the subscription refresh, at most
// once a minute. From 840 wide the groups stand in a rail beside two columns of rows, below it
// in a bar over one column. Signed out it shows only the invitation to sign in; an account
// without a usable line shows why instead of the lists. The Home tab's line card opens it on a
// group and node through the inputs' target, applied again whenever its revision grows.
class NodesTab final : public toolkit::StatefulComponent {
public:
    static constexpr double kWideFrom = 840;

    explicit NodesTab(XbTabInputs inputs) : m_inputs(std::move(inputs)) {}

    [[nodiscard]] const XbTabInputs& inputs() const { return m_inputs; }
    [[nodiscard]] reactive::Container& container() const { return m_inputs.scope; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbTabInputs m_inputs;
};

} // namespace xbpanel
