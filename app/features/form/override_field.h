#pragma once

#include "app/features/form/text_row_entry.h"
#include "app/models/quelt_config/sniffer_config.h"
#include "app/models/record/ordered_map.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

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

// Options are named by fixed texts, which are also what the access reads and writes.
template <typename Model>
struct OptionsOverrideField {
    ValueAccess<Model, std::string> access;
    std::vector<std::string> options;
};

// Options over an enumeration field, each with its name.
template <typename Model, typename E>
[[nodiscard]] OptionsOverrideField<Model> enumOptions(E Model::*member,
                                                      std::vector<std::pair<E, std::string>> named)
{
    OptionsOverrideField<Model> field;
    for (const auto& option : named)
        field.options.push_back(option.second);
    field.access.get = [member, named](const Model& model) {
        for (const auto& [value, name] : named) {
            if (model.*member == value)
                return name;
        }
        return std::string();
    };
    field.access.set = [member, named](Model model, const std::string& name) {
        for (const auto& [value, optionName] : named) {
            if (optionName == name)
                model.*member = value;
        }
        return model;
    };
    return field;
}

using TextList = std::vector<std::string>;
using TextMap = records::OrderedMap<std::string, std::string>;
// The text shown in a collection's editor above its items.
using EditorDescription = std::function<std::string(const l10n::AppLocalizations&)>;

template <typename Model>
struct ListOverrideField {
    ValueAccess<Model, TextList> access;
    int itemMaxLength = 0;
    decltype(TextRowEntry::validator) itemValidator;
    EditorDescription description;
};

// A map from a domain pattern to a server; keys and values are limited at the input.
template <typename Model>
struct MapOverrideField {
    ValueAccess<Model, TextMap> access;
    EditorDescription description;
};

// A sniffed protocol's ports and override choice, edited on a page of their own. The entry
// stays while its ports are emptied: no ports means the core's default ports.
template <typename Model>
struct SniffOverrideField {
    ValueAccess<Model, models::SnifferConfig> access;
};

// A key a section keeps but never lists: no editor, only its value's copy.
template <typename Model>
struct UnlistedOverrideField {
    std::function<Model(Model, const Model&)> copy;
};

// The editor of one override key.
template <typename Model>
using OverrideField =
    std::variant<ToggleOverrideField<Model>, TextOverrideField<Model>, NumberOverrideField<Model>,
                 OptionsOverrideField<Model>, ListOverrideField<Model>, MapOverrideField<Model>,
                 SniffOverrideField<Model>, UnlistedOverrideField<Model>>;

// into with the field's key value taken from source.
template <typename Model>
[[nodiscard]] Model copyOverrideValue(const OverrideField<Model>& field, Model into,
                                      const Model& source)
{
    return std::visit(
        [&](const auto& editor) {
            if constexpr (requires { editor.access; })
                return editor.access.copy(std::move(into), source);
            else
                return editor.copy(std::move(into), source);
        },
        field);
}

} // namespace features::form
