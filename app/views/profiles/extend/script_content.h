#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>

namespace reactive {
class Container;
}

namespace views::profiles {

// Builds the scripts page; empty where the program has none.
using ScriptsPageBuilder = std::function<toolkit::ComponentPtr(reactive::Container&)>;

// The script extension of one profile as a scrolling list below `leading`: the stored scripts,
// of which a tap chooses the one that rewrites the profile (a tap on the chosen one clears it),
// and the way to the scripts page.
class ScriptContent final : public toolkit::StatefulComponent {
public:
    ScriptContent(reactive::Container& container, std::int64_t profileId,
                  toolkit::ComponentPtr leading, ScriptsPageBuilder scriptsPage)
        : m_container(container), m_profileId(profileId), m_leading(std::move(leading)),
          m_scriptsPage(std::move(scriptsPage))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::int64_t profileId() const { return m_profileId; }
    [[nodiscard]] const toolkit::ComponentPtr& leading() const { return m_leading; }
    [[nodiscard]] const ScriptsPageBuilder& scriptsPage() const { return m_scriptsPage; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::int64_t m_profileId;
    toolkit::ComponentPtr m_leading;
    ScriptsPageBuilder m_scriptsPage;
};

} // namespace views::profiles
