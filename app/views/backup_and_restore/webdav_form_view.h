#pragma once

#include "app/models/common/dav_props.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <optional>

namespace reactive {
class Container;
}

namespace views::backup_and_restore {

// The form sheet that binds, edits or removes the WebDAV server: address, account and
// password; while editing, a Delete row that asks first.
class WebDAVFormView final : public toolkit::StatefulComponent {
public:
    WebDAVFormView(reactive::Container& container, std::optional<models::DAVProps> editing)
        : m_container(container), m_editing(std::move(editing))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::optional<models::DAVProps>& editing() const { return m_editing; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::optional<models::DAVProps> m_editing;
};

// Opens the form in a form sheet over the context's navigator; ends when the sheet closes.
QCoro::Task<void> openWebDAVForm(toolkit::BuildContext& context, reactive::Container& container,
                                 std::optional<models::DAVProps> editing);

} // namespace views::backup_and_restore
