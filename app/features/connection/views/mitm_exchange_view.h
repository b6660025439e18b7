#pragma once

#include "app/features/connection/views/mitm_exchange_menu.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <memory>

namespace reactive {
class Container;
}

namespace features::connection {

// The page of one intercepted exchange: its detail while the core keeps it, with the exchange
// menu among the page's actions once it has loaded.
class MitmExchangeView final : public toolkit::StatefulComponent {
public:
    // Without actions the page has no menu.
    MitmExchangeView(reactive::Container& container, std::int64_t id,
                     std::shared_ptr<MitmExchangeActions> actions,
                     std::vector<models::MitmModule> localModules, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_id(id),
          m_actions(std::move(actions)), m_localModules(std::move(localModules))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t id() const { return m_id; }
    [[nodiscard]] const std::shared_ptr<MitmExchangeActions>& actions() const { return m_actions; }
    [[nodiscard]] const std::vector<models::MitmModule>& localModules() const
    {
        return m_localModules;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_id;
    std::shared_ptr<MitmExchangeActions> m_actions;
    std::vector<models::MitmModule> m_localModules;
};

} // namespace features::connection
