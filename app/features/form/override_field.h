#pragma once

#include "app/features/form/text_row_entry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>

namespace form {

// How one key's value is read from and put into a section value.
template <typename Model, typename Value>
struct ValueAccess {
    std::function<Value(const Model&)> get;
    std::function<Model(Model, Value)> set;

    // into with this key's value taken from source.
    [[nodiscard]] Model copy(Model into, const Model& source) const
    {
        return set(std::move(into), get(source));
    }
};

// The access of a plain field of the section record.
template <typename Model, typename Value>
[[nodiscard]] ValueAccess<Model, Value> memberAccess(Value Model::*member)
{
    return {[member](const Model& model) { return model.*member; },
            [member](Model model, Value value) {
                model.*member = std::move(value);
                return model;
            }};
}

template <typename Model>
struct ToggleOverrideField {
    ValueAccess<Model, bool> access;
};

template <typename Model>
struct TextOverrideField {
    ValueAccess<Model, std::string> access;
    int maxLength = 0;
    decltype(TextRowEntry::validator) validator;
    AllowEmpty allowEmpty = AllowEmpty::No;
};

template <typename Model>
struct NumberOverrideField {
    ValueAccess<Model, std::int64_t> access;
    std::int64_t min = 0;
    std::int64_t max = 0;
    int maxLength = 0;
};

// The editor of one override key; a section's own kinds join the variant as they are needed.
template <typename Model>
using OverrideField =
    std::variant<ToggleOverrideField<Model>, TextOverrideField<Model>, NumberOverrideField<Model>>;

// into with the field's key value taken from source.
template <typename Model>
[[nodiscard]] Model copyOverrideValue(const OverrideField<Model>& field, Model into,
                                      const Model& source)
{
    return std::visit(
        [&](const auto& editor) { return editor.access.copy(std::move(into), source); }, field);
}

} // namespace form
