#pragma once

#include "app/models/core/proxy.h"

#include "toolkit/painting/alignment.h"
#include "toolkit/widgets/stateful_component.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::proxies {

// A proxy's last latency under a test URL, one caption line high: a spinner while its test
// runs, a dim clock while it waits for a slot, the bolt before any test, else the milliseconds
// or the failure coloured by how good they are. A tap, or Enter and Space while it has the
// focus (which Tab passes by), tests the proxy again. Rebuilds only for its own proxy's delay
// and phase.
class DelayText final : public toolkit::StatefulComponent {
public:
    DelayText(reactive::Container& container, models::Proxy proxy,
              std::optional<std::string> testUrl, toolkit::Alignment alignment,
              toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_proxy(std::move(proxy)),
          m_testUrl(std::move(testUrl)), m_alignment(alignment)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::Proxy& proxy() const { return m_proxy; }
    [[nodiscard]] const std::optional<std::string>& testUrl() const { return m_testUrl; }
    [[nodiscard]] toolkit::Alignment alignment() const { return m_alignment; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::Proxy m_proxy;
    std::optional<std::string> m_testUrl;
    toolkit::Alignment m_alignment;
};

} // namespace views::proxies
