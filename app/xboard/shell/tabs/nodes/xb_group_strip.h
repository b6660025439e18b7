#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <vector>

namespace xbpanel {

class XbOwnedTabController;

// The group pager's row of group names: pills that follow the pages (the highlight moves once a
// swipe passes half way) and keep the highlighted one centred. When the names do not fit, the
// end fades while more lie beyond it and a menu button lists every group. A tap on a pill or a
// menu row moves the pages there.
class XbGroupStrip final : public toolkit::StatefulComponent {
public:
    static constexpr double kInset = 16;

    XbGroupStrip(XbOwnedTabController& controller, std::vector<QString> names)
        : m_controller(&controller), m_names(std::move(names))
    {}

    [[nodiscard]] XbOwnedTabController& controller() const { return *m_controller; }
    [[nodiscard]] const std::vector<QString>& names() const { return m_names; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbOwnedTabController* m_controller;
    std::vector<QString> m_names;
};

} // namespace xbpanel
