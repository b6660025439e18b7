#pragma once

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_input_action.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {
class FocusNode;
class TextEditingController;
} // namespace toolkit

namespace features::form {

struct FormRowTextFieldOptions {
    // Owned by the form and outliving the field; none: the field keeps its own.
    toolkit::TextEditingController* controller = nullptr;
    std::optional<QString> initialValue = {};
    toolkit::FocusNode* focusNode = nullptr;
    std::optional<QString> hintText = {};
    std::optional<Qt::InputMethodHints> keyboardType = {};
    std::optional<toolkit::TextInputAction> textInputAction = {};
    toolkit::TextInputFormatters inputFormatters = {};
    bool obscureText = false;
    bool autofocus = false;
    bool autocorrect = true;
    bool suggestions = true;
    std::function<void(const QString&)> onChanged = {};
    std::function<void(const QString&)> onSubmitted = {};
};

// The input of a form row: a borderless field whose text and hint end at the row's end. It sits
// 3 further toward the end, so that its text lines up with the values of the rows around it.
class FormRowTextField final : public toolkit::StatelessComponent {
public:
    explicit FormRowTextField(FormRowTextFieldOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const FormRowTextFieldOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kEndShift = 3;

private:
    FormRowTextFieldOptions m_options;
};

struct FormRowSecretTextFieldOptions {
    toolkit::TextEditingController* controller = nullptr;
    toolkit::FocusNode* focusNode = nullptr;
    std::optional<QString> hintText = {};
    std::optional<toolkit::TextInputAction> textInputAction = {};
    toolkit::TextInputFormatters inputFormatters = {};
    std::function<void(const QString&)> onChanged = {};
    std::function<void(const QString&)> onSubmitted = {};
};

// A form row's password input: hidden until its eye button shows it. Every new field starts
// hidden, and it never suggests, corrects or takes the focus by itself.
class FormRowSecretTextField final : public toolkit::StatefulComponent {
public:
    explicit FormRowSecretTextField(FormRowSecretTextFieldOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const FormRowSecretTextFieldOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    FormRowSecretTextFieldOptions m_options;
};

} // namespace features::form
