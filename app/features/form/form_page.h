#pragma once

#include "lumiq_ui/controls/icon_button_data.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace features::form {

struct FormPageOptions {
    QString title;
    std::function<void()> onSubmit;
    // The confirm button's tooltip; none: "Save".
    std::optional<QString> submitLabel = {};
    std::vector<lumiq::IconButtonData> actions = {};
    // Shown in the banner below the sections.
    std::optional<QString> error = {};
    // The confirm button shows progress and takes no presses.
    bool loading = false;
    std::vector<toolkit::ComponentPtr> children = {};
    // A section no box can hold (a long list whose rows are dragged), between the children and
    // `trailing`; with one the page scrolls slivers.
    toolkit::ComponentPtr sliver = {};
    std::vector<toolkit::ComponentPtr> trailing = {};
};

// The root of an editing form in a page, a sheet page or a form sheet: the frame with the
// title, the actions and the confirm button, over the form's sections and the error banner.
class FormPage final : public toolkit::StatelessComponent {
public:
    explicit FormPage(FormPageOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const FormPageOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kSideInset = 16;
    static constexpr double kBottomSpace = 20;

private:
    FormPageOptions m_options;
};

} // namespace features::form
