#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

// Sells the traffic reset of the user's current plan: the used traffic goes back to the plan's
// full volume, the expiry stays. The page belongs to the sign-in it was opened in; once the
// user signs out, signs in anew or the panel service is replaced it drops every late answer
// and asks to be opened again.
class ResetTrafficPage final : public toolkit::StatefulComponent {
public:
    // From this window width the content is at most kWideWidth and the button stands inside it.
    static constexpr double kWideFrom = 840;
    static constexpr double kWideWidth = 560;

    ResetTrafficPage(reactive::Container& container, long long planId,
                     std::optional<std::string> planName = std::nullopt)
        : m_container(container), m_planId(planId), m_planName(std::move(planName))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] long long planId() const { return m_planId; }
    [[nodiscard]] const std::optional<std::string>& planName() const { return m_planName; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    long long m_planId;
    std::optional<std::string> m_planName;
};

} // namespace xbpanel
