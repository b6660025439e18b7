#pragma once

#include "app/presentation/dialog_presenter.h"

#include "toolkit/widgets/stateless_component.h"

namespace widgets {

// The text of the update offer: the release's tag as a title, then its embedded changelog, or
// the hyphen list of its notes' changelog section when it embeds none.
class ReleaseNotesView final : public toolkit::StatelessComponent {
public:
    explicit ReleaseNotesView(presentation::ReleaseNotes release) : m_release(std::move(release)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    presentation::ReleaseNotes m_release;
};

} // namespace widgets
