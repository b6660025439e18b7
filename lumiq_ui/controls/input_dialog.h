#pragma once

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QString>

#include <functional>
#include <optional>

namespace lumiq {

struct InputDialogOptions {
    QString title = {};
    // The first text; empty when there is none.
    QString value = {};
    // Shown after the input, such as a unit.
    std::optional<QString> suffixText = {};
    // The field's hint, unless `hint` is given.
    std::optional<QString> label = {};
    // What the reset action returns; without it the first action is always Cancel.
    std::optional<QString> resetValue = {};
    std::optional<QString> hint = {};
    // An error message for a text that cannot be submitted; checked as the user edits.
    std::function<std::optional<QString>(const QString&)> validator = {};
    // A password: hidden until the field's eye button shows it.
    bool obscure = false;
    // In user-perceived characters; typing and pasting never pass it.
    std::optional<int> maxLength = {};
    toolkit::TextInputFormatters inputFormatters = {};
    // None is the URL keyboard. Enter submits unless the hints ask for the multi-line one.
    std::optional<Qt::InputMethodHints> keyboardType = {};
    // Focus the field at once with the whole first text selected.
    bool selectAll = false;
};

// Asks for one line of text in a compact alert, for showAlert. The route closes with the text
// as typed (spaces kept; empty when the validator lets it), with the reset value when the
// first action reads Reset, or with none on Cancel or a tap outside, which never validate.
// The field grows onto further lines as its text wraps, and Enter still submits.
class InputDialog final : public toolkit::StatefulComponent {
public:
    explicit InputDialog(InputDialogOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const InputDialogOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    InputDialogOptions m_options;
};

} // namespace lumiq
