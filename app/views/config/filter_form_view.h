#pragma once

#include "app/models/settings/app_setting_props.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace views::config {

// The core's message about a regular expression; none when it is fine or could not be checked.
using FilterCheck = std::function<QCoro::Task<std::optional<std::string>>(std::string regex)>;

struct FilterFormOptions {
    // None when adding.
    std::optional<models::Filter> editing = {};
    // The labels of the other filters.
    std::vector<std::string> labelsInUse = {};
    FilterCheck check = {};
};

// The label and expression of one named filter. A submit checks the trimmed texts, then has
// the core check the expression while the form shows it is busy (a second submit meanwhile
// does nothing); the sheet closes with the filter only when the core finds nothing wrong. The
// core's message stands on the expression's row until the expression is edited.
class FilterFormView final : public toolkit::StatefulComponent {
public:
    static constexpr int kLabelMaxLength = 64;
    static constexpr int kRegexMaxLength = 1024;

    explicit FilterFormView(FilterFormOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const FilterFormOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    FilterFormOptions m_options;
};

// Shows the form as a form sheet; none when it closes without a filter.
QCoro::Task<std::optional<models::Filter>> showFilterForm(toolkit::BuildContext& context,
                                                          FilterFormOptions options);

} // namespace views::config
