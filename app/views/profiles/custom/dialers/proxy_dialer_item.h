#pragma once

#include "app/models/quelt_config/custom_proxy.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>

namespace reactive {
class Container;
}

namespace views::profiles {

// One proxy of the dialer list: its name, its dialer beneath, and the tip of its dialer's
// problems. It follows only its own link and its own issues, so a change to another proxy's
// leaves it as it is.
class ProxyDialerItem final : public toolkit::StatefulComponent {
public:
    ProxyDialerItem(reactive::Container& container, std::int64_t profileId,
                    models::CustomProxy proxy, std::function<void()> onTap, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId),
          m_proxy(std::move(proxy)), m_onTap(std::move(onTap))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const models::CustomProxy& proxy() const { return m_proxy; }
    [[nodiscard]] const std::function<void()>& onTap() const { return m_onTap; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    models::CustomProxy m_proxy;
    std::function<void()> m_onTap;
};

} // namespace views::profiles
