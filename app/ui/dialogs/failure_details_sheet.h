#pragma once

#include "app/presentation/dialog_presenter.h"

#include "toolkit/widgets/stateless_component.h"

namespace ui {

// The failures of one batch under the details' title: a section for each message, in the
// order the messages first came, listing the items that failed with it and ending with the
// message itself.
class FailureDetailsSheet final : public toolkit::StatelessComponent {
public:
    explicit FailureDetailsSheet(presentation::FailureDetails details, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_details(std::move(details))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    presentation::FailureDetails m_details;
};

} // namespace ui
