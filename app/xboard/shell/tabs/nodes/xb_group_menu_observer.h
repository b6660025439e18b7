#pragma once

#include "toolkit/widgets/navigator_observer.h"

#include <functional>
#include <set>

namespace xbpanel {

// Watches the group pager's own navigator for what opens over the pages (the group menu, a
// dialog) and says whether any of it still shows: a popped popup counts as open until its
// closing animation has ended, so a tap that lands while it folds away is still the menu's.
class XbGroupMenuObserver final : public toolkit::NavigatorObserver {
public:
    explicit XbGroupMenuObserver(std::function<void(bool open)> onChanged)
        : m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] bool isOpen() const { return !m_open.empty(); }

    void didPush(toolkit::Route& route) override;
    void didLeave(toolkit::Route& route) override;

private:
    std::function<void(bool open)> m_onChanged;
    std::set<const toolkit::Route*> m_open;
};

} // namespace xbpanel
