#pragma once

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/inputs/input_decoration.h"

#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {
class TextEditingController;
}

namespace lumiq {

struct SecretTextFormFieldOptions {
    // Required; owned by the caller and outliving the field.
    toolkit::TextEditingController* controller = nullptr;
    // Its suffix icon is taken by the eye button.
    InputDecoration decoration = {};
    // In user-perceived characters; typing and pasting never pass it.
    std::optional<int> maxLength = {};
    toolkit::TextInputFormatters inputFormatters = {};
    std::function<void(const QString&)> onSubmitted = {};
    std::function<std::optional<QString>(const QString&)> validator = {};
    bool autofocus = false;
};

// A form field for a password: its text is hidden on one line until the eye button at its end
// shows it, and then wraps onto as many lines as it needs. Every new field starts hidden.
class SecretTextFormField final : public toolkit::StatefulComponent {
public:
    explicit SecretTextFormField(SecretTextFormFieldOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const SecretTextFormFieldOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SecretTextFormFieldOptions m_options;
};

// The eye of a hidden secret, which shows it, and the struck-through eye of a shown one.
[[nodiscard]] const GlyphPtr& openEyeGlyph();
[[nodiscard]] const GlyphPtr& crossedEyeGlyph();

// The input formatters of a field with a length limit: the given ones, then the limit.
[[nodiscard]] toolkit::TextInputFormatters withLengthLimit(toolkit::TextInputFormatters formatters,
                                                           std::optional<int> maxLength);

} // namespace lumiq
