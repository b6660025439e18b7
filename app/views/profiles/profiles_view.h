#pragma once

#include "app/features/profiles/profile_pages.h"
#include "app/ui/scroll_memory.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::profiles {

// Whether the page stands on its own or lies in a sheet, where it only lists the profiles to
// choose from: no actions, no add button and no scrolling to the current one.
enum class InSheet { No, Yes };

// The profiles section: every profile as a card in a grid, the current one marked; a tap makes
// a profile current. Its actions update every subscription at once and open the order sheet;
// its add button opens the add-profile menu. Everything it shows comes from the state.
// The grid opens where scrollMemory says and keeps it up to date.
class ProfilesView final : public toolkit::StatefulComponent {
public:
    ProfilesView(reactive::Container& container, features::profiles::ProfilePagesPtr pages,
                 InSheet inSheet = InSheet::No, std::shared_ptr<ui::ScrollMemory> scrollMemory = {},
                 toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_pages(std::move(pages)),
          m_inSheet(inSheet), m_scrollMemory(std::move(scrollMemory))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const features::profiles::ProfilePagesPtr& pages() const { return m_pages; }
    [[nodiscard]] bool inSheet() const { return m_inSheet == InSheet::Yes; }
    [[nodiscard]] const std::shared_ptr<ui::ScrollMemory>& scrollMemory() const
    {
        return m_scrollMemory;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    features::profiles::ProfilePagesPtr m_pages;
    InSheet m_inSheet;
    std::shared_ptr<ui::ScrollMemory> m_scrollMemory;
};

} // namespace views::profiles
