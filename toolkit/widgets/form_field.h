#pragma once

#include "toolkit/widgets/form.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {

template <typename T>
class FormFieldState;

template <typename T>
struct FormFieldOptions {
    // Builds the field's look from its state (value, error text).
    std::function<ComponentPtr(FormFieldState<T>&)> builder;
    // An error text for a bad value, none for a good one.
    std::function<std::optional<QString>(const T&)> validator;
    std::function<void(const T&)> onSaved;
    T initialValue{};
    AutovalidateMode autovalidateMode = AutovalidateMode::Disabled;
};

// A value the user edits inside a form: it keeps the value and its error text, validates on
// demand or as the user edits (its own mode, or its form's), saves and resets.
template <typename T>
class FormField final : public StatefulComponent {
public:
    explicit FormField(FormFieldOptions<T> options, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const FormFieldOptions<T>& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override
    {
        return std::make_unique<FormFieldState<T>>();
    }

private:
    FormFieldOptions<T> m_options;
};

template <typename T>
class FormFieldState final : public StateOf<FormField<T>>, public FormFieldBase {
public:
    [[nodiscard]] const T& value() const { return m_value; }
    [[nodiscard]] const std::optional<QString>& errorText() const { return m_error; }
    [[nodiscard]] bool hasError() const { return m_error.has_value(); }
    [[nodiscard]] bool isValid() const
    {
        const auto& validator = this->component().options().validator;
        return !validator || !validator(m_value);
    }

    // The user changed the value: the form hears of it, and the field checks itself if it
    // validates as the user edits.
    void didChange(T value)
    {
        this->setState([&] {
            m_value = std::move(value);
            m_interacted = true;
        });
        if (m_form)
            m_form->fieldDidChange();
    }
    // Code changed the value: nobody is told.
    void setValue(T value) { m_value = std::move(value); }

    bool validate() override
    {
        this->setState([this] { check(); });
        return !hasError();
    }
    void save() override
    {
        if (const auto& onSaved = this->component().options().onSaved)
            onSaved(m_value);
    }
    void reset() override
    {
        this->setState([this] {
            m_value = this->component().options().initialValue;
            m_interacted = false;
            m_error.reset();
        });
    }

    [[nodiscard]] ComponentPtr build(BuildContext& context) override
    {
        FormState* form = Form::maybeOf(context);
        if (form != m_form) {
            if (m_form)
                m_form->unregisterField(*this);
            m_form = form;
            if (m_form)
                m_form->registerField(*this);
        }
        if (validatesNow())
            check();
        return this->component().options().builder(*this);
    }

protected:
    void initState() override { m_value = this->component().options().initialValue; }
    void dispose() override
    {
        if (m_form)
            m_form->unregisterField(*this);
    }

private:
    [[nodiscard]] bool validatesNow() const
    {
        const auto mode = [this](AutovalidateMode m) {
            return m == AutovalidateMode::Always ||
                   (m == AutovalidateMode::OnUserInteraction && m_interacted);
        };
        return mode(this->component().options().autovalidateMode) ||
               (m_form && mode(m_form->autovalidateMode()));
    }
    void check()
    {
        const auto& validator = this->component().options().validator;
        m_error = validator ? validator(m_value) : std::nullopt;
    }

    T m_value{};
    std::optional<QString> m_error;
    bool m_interacted = false;
    FormState* m_form = nullptr;
};

} // namespace toolkit
