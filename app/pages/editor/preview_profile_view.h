#pragma once

#include "app/models/profile/profile.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <string>

namespace reactive {
class Container;
}

namespace editor_page {

// The configuration the core would run for a profile, as text; a failure shows itself and
// answers the empty text (the setup action's preview).
using ProfilePreview = std::function<QCoro::Task<std::string>(std::int64_t profileId)>;

// The runtime configuration of one profile, read-only in the editor page: the settings overlay,
// extensions and overrides merged in as applying the profile would. A failed build leaves the
// page open on an empty document.
class PreviewProfileView final : public toolkit::StatelessComponent {
public:
    PreviewProfileView(reactive::Container& container, models::Profile profile,
                       ProfilePreview preview, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container), m_profile(std::move(profile)),
          m_preview(std::move(preview))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    models::Profile m_profile;
    ProfilePreview m_preview;
};

} // namespace editor_page
