#pragma once

#include "app/models/mitm/mitm_exchange.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace features::connection {

// One side of an exchange: its headers, then its body once the exchange is over, decoded by the
// body holder; a failure to load the body is told in the body's place.
class MitmSideView final : public toolkit::StatefulComponent {
public:
    MitmSideView(reactive::Container& container, models::MitmExchange exchange, bool response,
                 toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container),
          m_exchange(std::move(exchange)), m_response(response)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::MitmExchange& exchange() const { return m_exchange; }
    [[nodiscard]] bool response() const { return m_response; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::MitmExchange m_exchange;
    bool m_response;
};

} // namespace features::connection
