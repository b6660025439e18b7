#pragma once

#include "app/xboard/models/xb_domain_enums.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>

namespace xbpanel {

// The status card's icon. A paid status pops in, scaled from 0.4 to full size with an elastic
// ease, the first time it is shown; every other status is still. The icon is keyed by its status,
// so moving between the two paid statuses pops it again. Without animations it is still.
class OrderStatusIcon final : public toolkit::StatefulComponent {
public:
    static constexpr double kSize = 26;
    static constexpr double kStartScale = 0.4;
    static constexpr std::chrono::milliseconds kPop{520};

    OrderStatusIcon(XbOrderStatus status, toolkit::Color color);

    [[nodiscard]] XbOrderStatus status() const { return m_status; }
    [[nodiscard]] toolkit::Color color() const { return m_color; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbOrderStatus m_status;
    toolkit::Color m_color;
};

} // namespace xbpanel
