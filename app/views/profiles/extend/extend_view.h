#pragma once

#include "app/views/profiles/extend/script_content.h"

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <cstdint>

namespace reactive {
class Container;
}

namespace views::profiles {

// The page on which one profile's extension is chosen (standard: its own rules, the global
// rules it leaves out and its MATCH target; script: one extension script) and edited. Every
// edit is stored at once; for the current profile, "Apply now" brings the running
// configuration up to date, and leaving the page does so in any case when it is out of date.
class ExtendView final : public toolkit::StatefulComponent {
public:
    ExtendView(reactive::Container& container, std::int64_t profileId,
               ScriptsPageBuilder scriptsPage, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_profileId(profileId),
          m_scriptsPage(std::move(scriptsPage))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const ScriptsPageBuilder& scriptsPage() const { return m_scriptsPage; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // "Apply now" stays disabled at least this long, so a quick apply does not flicker.
    static constexpr std::chrono::milliseconds kApplyHold{600};

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    ScriptsPageBuilder m_scriptsPage;
};

} // namespace views::profiles
