#pragma once

#include "app/features/profiles/profile_pages.h"

#include "lumiq_ui/popup/popup_anchor.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::profiles {

// The menu behind every "Add profile" control: a profile from a QR code image, from a file,
// from one or more links, or a new custom profile. It only collects the choice and the input;
// the profiles action fetches, checks and stores.
class AddProfileMenu final : public toolkit::StatefulComponent {
public:
    AddProfileMenu(reactive::Container& container, features::profiles::ProfilePagesPtr pages,
                   lumiq::PopupAnchor::ControlBuilder trigger, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_pages(std::move(pages)),
          m_trigger(std::move(trigger))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const features::profiles::ProfilePages& pages() const { return *m_pages; }
    [[nodiscard]] const lumiq::PopupAnchor::ControlBuilder& trigger() const { return m_trigger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    features::profiles::ProfilePagesPtr m_pages;
    lumiq::PopupAnchor::ControlBuilder m_trigger;
};

} // namespace views::profiles
