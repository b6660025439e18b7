#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>
#include <string>

namespace presentation {
class Dialogs;
}

namespace widgets {

struct DetailRowOptions {
    // Shown at the end of the row.
    toolkit::ComponentPtr value = {};
    // Makes the row copy this text when tapped and say so in a banner through the dialogs.
    std::optional<std::string> copyText = {};
    presentation::Dialogs* dialogs = nullptr;
    presentation::ClipboardWriter write = presentation::setClipboardText;
};

// One line of a record's details: a label and its value.
class DetailRow final : public toolkit::StatelessComponent {
public:
    DetailRow(QString label, DetailRowOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_label(std::move(label)),
          m_options(std::move(options))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    DetailRowOptions m_options;
};

} // namespace widgets
