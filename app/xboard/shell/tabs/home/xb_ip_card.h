#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbIpFrame { Card, Bare };

// The address traffic leaves through, with its country and flag. The last address stays while
// a new check runs ("上次结果，复核中") and after one fails ("上次结果，复核失败"); with none known
// a failed check reads "检测失败". The refresh checks again at once.
class XbIpCard final : public toolkit::StatelessComponent {
public:
    XbIpCard(reactive::Container& container, XbIpFrame frame)
        : m_container(container), m_frame(frame)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbIpFrame m_frame;
};

} // namespace xbpanel
