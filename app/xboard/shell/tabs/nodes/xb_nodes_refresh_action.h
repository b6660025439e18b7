#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

enum class XbRefreshActionForm { TextButton, Compact };

// The subscription refresh of the Nodes tab: "刷新中…" while it runs, the seconds left of the
// 60 s throttle after it, else "刷新节点". Disabled only while it runs: a tap during the
// throttle still asks, and hears why nothing happens.
class XbNodesRefreshAction final : public toolkit::StatelessComponent {
public:
    static constexpr double kCompactWidth = 46;
    static constexpr double kCompactHeight = 44;

    XbNodesRefreshAction(std::function<void()> onRefresh, bool refreshing, int remainingSeconds,
                         XbRefreshActionForm form)
        : m_onRefresh(std::move(onRefresh)), m_refreshing(refreshing),
          m_remaining(remainingSeconds), m_form(form)
    {}

    [[nodiscard]] QString label() const;
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onRefresh;
    bool m_refreshing;
    int m_remaining;
    XbRefreshActionForm m_form;
};

} // namespace xbpanel
