#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <string>

namespace reactive {
class Container;
}

namespace features::ip_quality {

// The body of the IP quality sheet: the address with its level, type and flags, its network
// owner and the service that answered, or why no service could tell; then the Hide IP row.
// Skeletons stand in while the first report of the address is looked up; a new lookup keeps the
// previous report on screen. Each value row copies what it shows, the address its real text.
class IpQualityDetail final : public toolkit::StatefulComponent {
public:
    IpQualityDetail(reactive::Container& container, std::string ip, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_ip(std::move(ip))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::string& ip() const { return m_ip; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::string m_ip;
};

} // namespace features::ip_quality
