#include "lumiq_ui/inputs/text_form_field.h"

#include "lumiq_ui/inputs/text_field.h"

#include "toolkit/widgets/form_field.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace lumiq {
namespace {

class TextFormFieldState final : public toolkit::StateOf<TextFormField> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const TextFormFieldOptions& options = component().options();
        toolkit::FormFieldOptions<QString> form;
        form.initialValue = options.controller ? options.controller->text() : options.initialValue;
        form.validator = options.validator;
        form.builder = [this](toolkit::FormFieldState<QString>& field) {
            m_field = &field;
            const TextFormFieldOptions& options = component().options();
            InputDecoration decoration = options.decoration;
            if (field.errorText())
                decoration.errorText = field.errorText();
            TextFieldOptions text;
            text.controller = &controller();
            text.focusNode = options.focusNode;
            text.decoration = std::move(decoration);
            text.textAlign = options.textAlign;
            text.autofocus = options.autofocus;
            text.obscureText = options.obscureText;
            text.maxLines = options.maxLines;
            text.minLines = options.minLines;
            text.inputHints = options.inputHints;
            text.textInputAction = options.textInputAction;
            text.onSubmitted = options.onFieldSubmitted;
            text.inputFormatters = options.inputFormatters;
            text.enabled = options.decoration.enabled;
            text.onChanged = [this](const QString& value) {
                didChange(value);
                if (component().options().onChanged)
                    component().options().onChanged(value);
            };
            return std::make_shared<TextField>(std::move(text));
        };
        return std::make_shared<toolkit::FormField<QString>>(std::move(form));
    }

protected:
    void initState() override
    {
        if (!component().options().controller)
            m_own = std::make_unique<toolkit::TextEditingController>(
                component().options().initialValue);
        listen();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        toolkit::TextEditingController* before =
            static_cast<const TextFormField&>(old).options().controller;
        toolkit::TextEditingController* now = component().options().controller;
        if (before == now)
            return;
        (before ? *before : *m_own).removeListener(m_listener);
        if (before && !now) {
            // The field keeps the text it showed.
            m_own = std::make_unique<toolkit::TextEditingController>(before->text());
            m_own->setValue(before->value());
        }
        if (now) {
            if (m_field)
                m_field->setValue(now->text());
            m_own.reset();
        }
        listen();
    }
    void dispose() override { controller().removeListener(m_listener); }

private:
    [[nodiscard]] toolkit::TextEditingController& controller()
    {
        return component().options().controller ? *component().options().controller : *m_own;
    }
    void listen()
    {
        m_listener = controller().addListener([this] {
            if (m_field && controller().text() != m_field->value())
                didChange(controller().text());
        });
    }
    void didChange(const QString& value)
    {
        if (!m_field)
            return;
        m_field->didChange(value);
        if (controller().text() != value) {
            toolkit::TextEditingValue only;
            only.text = value;
            controller().setValue(only);
        }
    }

    std::unique_ptr<toolkit::TextEditingController> m_own;
    toolkit::FormFieldState<QString>* m_field = nullptr;
    toolkit::ListenerId m_listener{};
};

} // namespace

std::unique_ptr<toolkit::State> TextFormField::createState() const
{
    return std::make_unique<TextFormFieldState>();
}

} // namespace lumiq
