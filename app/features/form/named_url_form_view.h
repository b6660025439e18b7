#pragma once

#include "app/features/form/named_url_form.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace features::form {

struct NamedUrlFormViewOptions {
    // The single mode's title.
    QString title;
    NamedUrlFormOptions form;
    // The batch text's hint; none: "One URL per line".
    std::optional<QString> batchTip = {};
};

// The form in which the user enters a link to fetch with an optional name (and age secret
// key), or many links at once in the batch mode, line by line. A valid submit closes it with
// a std::vector<NamedUrl>, one per link.
class NamedUrlFormView final : public toolkit::StatefulComponent {
public:
    explicit NamedUrlFormView(NamedUrlFormViewOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const NamedUrlFormViewOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr int kMaxNameLength = 64;
    static constexpr int kBatchMinLines = 4;

private:
    NamedUrlFormViewOptions m_options;
};

// Shows the form for new links (empty name and link, batch allowed) as a form sheet; none when
// it closes without a submit.
QCoro::Task<std::optional<std::vector<NamedUrl>>> showNamedUrlForm(toolkit::BuildContext& context,
                                                                   NamedUrlFormViewOptions options);

} // namespace features::form
