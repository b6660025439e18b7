#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::dashboard {

// Hours, minutes and seconds of a run ("01:02:03"), hours growing past two digits up to
// "999:59:59", which also stands for any longer run; none reads "00:00:00".
[[nodiscard]] std::string formatRunTime(std::optional<std::int64_t> milliseconds);

// Whether the core runs, the exit address the traffic leaves from with its country and quality,
// the run time and the owner of the address, and the start toggle. While it is shown it holds
// the current route's exit address in the probe.
class CurrentOutboundCard final : public toolkit::StatefulComponent {
public:
    explicit CurrentOutboundCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
