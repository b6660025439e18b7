#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <string>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace features::ip_quality {

// The "Outbound IP" page of an address: its quality report under a "Check again" action, which
// looks the address up anew and turns while any lookup of it runs.
class IpQualitySheet final : public toolkit::StatefulComponent {
public:
    IpQualitySheet(reactive::Container& container, std::string ip, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_ip(std::move(ip))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::string& ip() const { return m_ip; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::string m_ip;
};

// Opens the sheet of ip from context in the kit's sheet; completes when it is closed. The
// container must outlive the sheet.
QCoro::Task<void> showIpQualitySheet(toolkit::BuildContext& context, reactive::Container& container,
                                     std::string ip);

} // namespace features::ip_quality
