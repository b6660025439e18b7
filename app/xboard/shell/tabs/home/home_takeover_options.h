#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// The two ways of taking over traffic, each a row with its switch: "系统代理" writes the stored
// network settings' system-proxy flag, "虚拟网卡 (TUN)" the overlay's TUN flag; under the latter a
// line says whether the helper service TUN needs is installed and running.
class HomeTakeoverOptions final : public toolkit::StatelessComponent {
public:
    explicit HomeTakeoverOptions(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
};

} // namespace xbpanel
