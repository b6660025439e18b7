#pragma once

#include "app/models/changelog/changelog.h"
#include "app/presentation/dialog_presenter.h"

#include "toolkit/widgets/stateless_component.h"

namespace widgets {

// The text of the update offer: the release's tag as a title, then its embedded changelog, or
// the hyphen list of its notes' changelog section when it embeds none; an embedded changelog
// that cannot be used goes to `warn`.
class ReleaseNotesView final : public toolkit::StatelessComponent {
public:
    explicit ReleaseNotesView(presentation::ReleaseNotes release,
                              models::ChangelogWarning warn = {})
        : m_release(std::move(release)), m_warn(std::move(warn))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    presentation::ReleaseNotes m_release;
    models::ChangelogWarning m_warn;
};

} // namespace widgets
