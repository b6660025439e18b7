#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::dashboard {

// What the copy button puts on the clipboard: the address other machines reach the proxy at
// (with the mixed port while LAN access is allowed), or none while the address is unknown or
// there is no network.
[[nodiscard]] std::optional<std::string>
intranetAddressToCopy(const std::optional<std::string>& ip, bool allowLan, std::int64_t mixedPort);

// The machine's address in the local network, its copy button and the Allow LAN switch.
class IntranetIpCard final : public toolkit::StatefulComponent {
public:
    explicit IntranetIpCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
