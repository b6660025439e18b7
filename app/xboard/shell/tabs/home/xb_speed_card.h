#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbSpeedForm { Pills, Tiles };

// Download, upload and the latency of the node in use: three pills in one card (narrow) or
// three tiles under the orb (wide). The rates follow the core client's newest traffic sample;
// a sample rebuilds this view alone. Without a latency the figure reads "--".
class XbSpeedCard final : public toolkit::StatelessComponent {
public:
    XbSpeedCard(reactive::Container& container, std::optional<std::int64_t> latency,
                XbSpeedForm form)
        : m_container(container), m_latency(latency), m_form(form)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    std::optional<std::int64_t> m_latency;
    XbSpeedForm m_form;
};

} // namespace xbpanel
