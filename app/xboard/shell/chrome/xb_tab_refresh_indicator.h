#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <functional>

namespace xbpanel {

// The pull-to-refresh of the Mine and Nodes tabs around their scroll views: the page kit's
// indicator at its 40-point rest and 2.5-point ring, which draws nothing under an Android kit
// theme and refreshes all the same. Only the scroll view directly inside counts, at its edge.
class XbTabRefreshIndicator final : public toolkit::StatelessComponent {
public:
    XbTabRefreshIndicator(std::function<QCoro::Task<void>()> onRefresh, toolkit::ComponentPtr child)
        : m_onRefresh(std::move(onRefresh)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<QCoro::Task<void>()> m_onRefresh;
    toolkit::ComponentPtr m_child;
};

} // namespace xbpanel
