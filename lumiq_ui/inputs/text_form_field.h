#pragma once

#include "lumiq_ui/inputs/input_decoration.h"

#include "toolkit/painting/text_align.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_input_action.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {
class FocusNode;
class TextEditingController;
} // namespace toolkit

namespace lumiq {

struct TextFormFieldOptions {
    // Owned by the caller and outliving the field; none: the field keeps its own.
    toolkit::TextEditingController* controller = nullptr;
    InputDecoration decoration = {};
    // The first text of a field that keeps its own controller.
    QString initialValue = {};
    toolkit::FocusNode* focusNode = nullptr;
    toolkit::TextInputFormatters inputFormatters = {};
    toolkit::TextAlign textAlign = toolkit::TextAlign::Start;
    bool autofocus = false;
    bool obscureText = false;
    std::optional<int> maxLines = 1;
    std::optional<int> minLines = {};
    // The keyboard; a multi-line field with other hints than none submits on Enter.
    Qt::InputMethodHints inputHints = Qt::ImhNone;
    // What Enter does; none: the keyboard decides.
    std::optional<toolkit::TextInputAction> textInputAction = {};
    std::function<void(const QString&)> onChanged = {};
    std::function<void(const QString&)> onFieldSubmitted = {};
    // An error message for a bad text, none for a good one; shown under the field.
    std::function<std::optional<QString>(const QString&)> validator = {};
};

// The kit text field inside a form: the form validates, saves and resets it, and its validator's
// message shows as the decoration's error. Text set on the controller from code becomes the
// field's value as well.
class TextFormField final : public toolkit::StatefulComponent {
public:
    explicit TextFormField(TextFormFieldOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const TextFormFieldOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TextFormFieldOptions m_options;
};

} // namespace lumiq
