#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

// What the refresh button shows: "刷新中…" while refreshing, "刷新信息 42s" while the refresh
// is held back, else "刷新信息".
[[nodiscard]] QString xbMineRefreshLabel(bool refreshing, int remainingSeconds);

// The compact refresh of the account. Only a running refresh disables it: a press while held
// back runs the refresh, which answers with its toast.
class XbMineRefreshButton final : public toolkit::StatelessComponent {
public:
    XbMineRefreshButton(bool refreshing, int remainingSeconds, std::function<void()> onRefresh)
        : m_refreshing(refreshing), m_remainingSeconds(remainingSeconds),
          m_onRefresh(std::move(onRefresh))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_refreshing;
    int m_remainingSeconds;
    std::function<void()> m_onRefresh;
};

// The narrow tab's head: the title "我的" and, signed in, the refresh button at the end.
class XbMineHeader final : public toolkit::StatelessComponent {
public:
    XbMineHeader(bool guest, bool refreshing, int remainingSeconds, std::function<void()> onRefresh)
        : m_guest(guest), m_refreshing(refreshing), m_remainingSeconds(remainingSeconds),
          m_onRefresh(std::move(onRefresh))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_guest;
    bool m_refreshing;
    int m_remainingSeconds;
    std::function<void()> m_onRefresh;
};

} // namespace xbpanel
