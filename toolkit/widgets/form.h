#pragma once

#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <vector>

namespace toolkit {

class FormState;

// When fields check their value by themselves (validate() checks on demand in every mode).
enum class AutovalidateMode { Disabled, Always, OnUserInteraction };

// What a form sees of each of its fields.
class FormFieldBase {
public:
    virtual ~FormFieldBase() = default;
    // Checks the value, shows the error text if any; returns whether the value is valid.
    virtual bool validate() = 0;
    // Hands the value to the field's onSaved.
    virtual void save() = 0;
    // Back to the initial value, with no error.
    virtual void reset() = 0;
};

// Groups the form fields below it: validates, saves and resets them together, and tells
// onChanged when any of them changes.
class Form final : public StatefulComponent {
public:
    Form(ComponentPtr child, AutovalidateMode autovalidateMode = AutovalidateMode::Disabled,
         std::function<void()> onChanged = {}, Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)),
          m_autovalidateMode(autovalidateMode), m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] AutovalidateMode autovalidateMode() const { return m_autovalidateMode; }
    [[nodiscard]] const std::function<void()>& onChanged() const { return m_onChanged; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

    // The nearest form above, or none; a field that depends on it rebuilds when a field of the
    // form changes (so that a form that autovalidates shows every error).
    [[nodiscard]] static FormState* maybeOf(BuildContext& context);

private:
    ComponentPtr m_child;
    AutovalidateMode m_autovalidateMode;
    std::function<void()> m_onChanged;
};

class FormState final : public StateOf<Form> {
public:
    [[nodiscard]] ComponentPtr build(BuildContext& context) override;

    // Validates every field (each shows its error); true when all are valid.
    bool validate();
    void save();
    void reset();
    [[nodiscard]] AutovalidateMode autovalidateMode() const
    {
        return component().autovalidateMode();
    }

    // For fields.
    // Fields are kept in the order they registered, which is the order of the tree.
    void registerField(FormFieldBase& field);
    void unregisterField(FormFieldBase& field) { std::erase(m_fields, &field); }
    void fieldDidChange();

private:
    std::vector<FormFieldBase*> m_fields;
    int m_generation = 0;
};

// Publishes a form to its fields; every change of a field makes a new generation.
class FormScope final : public InheritedComponent {
public:
    FormScope(FormState* form, int generation, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_form(form), m_generation(generation)
    {}
    [[nodiscard]] FormState* form() const { return m_form; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const FormScope&>(old).m_generation != m_generation;
    }

private:
    FormState* m_form;
    int m_generation;
};

} // namespace toolkit
