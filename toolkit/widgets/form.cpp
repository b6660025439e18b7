/*
 * Runs validate, save and reset over the registered fields, and raises a generation number that
 * FormScope compares, so that dependent fields rebuild.
 */
#include "toolkit/widgets/form.h"

#include "toolkit/widgets/build_context.h"

#include <algorithm>

namespace toolkit {

std::unique_ptr<State> Form::createState() const
{
    return std::make_unique<FormState>();
}

FormState* Form::maybeOf(BuildContext& context)
{
    const auto* scope = context.dependOnInherited<FormScope>();
    return scope ? scope->form() : nullptr;
}

ComponentPtr FormState::build(BuildContext&)
{
    return std::make_shared<FormScope>(this, m_generation, component().child());
}

void FormState::registerField(FormFieldBase& field)
{
    // A second registration is ignored; a duplicate would be validated and saved twice.
    if (std::find(m_fields.begin(), m_fields.end(), &field) == m_fields.end())
        m_fields.push_back(&field);
}

bool FormState::validate()
{
    bool valid = true;
    // Every field runs, so that each shows its own error.
    for (FormFieldBase* field : std::vector<FormFieldBase*>(m_fields))
        valid = field->validate() && valid;
    setState([this] { ++m_generation; });
    return valid;
}

void FormState::save()
{
    // Looping over a copy keeps the iteration valid if an onSaved handler changes m_fields.
    for (FormFieldBase* field : std::vector<FormFieldBase*>(m_fields))
        field->save();
}

void FormState::reset()
{
    for (FormFieldBase* field : std::vector<FormFieldBase*>(m_fields))
        field->reset();
    setState([this] { ++m_generation; });
}

void FormState::fieldDidChange()
{
    // The field has stored its new value by now, so onChanged can read it; dependents are marked
    // afterwards.
    if (component().onChanged())
        component().onChanged()();
    setState([this] { ++m_generation; });
}

} // namespace toolkit
