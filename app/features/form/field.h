#pragma once

#include "app/models/record/record_hash.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace features::form {

// A check of a field's text: the error to show, or none when the text is acceptable.
using FieldValidator = std::function<std::optional<std::string>(const std::string& text)>;

// A labelled text field of a form. A check is compared as an object: two fields are equal only
// when they share the one check (or both have none), since two functions cannot be told equal.
struct Field {
    std::string label;
    std::string value;
    std::shared_ptr<const FieldValidator> validator;

    // None without a check.
    [[nodiscard]] std::optional<std::string> check() const
    {
        return validator ? (*validator)(value) : std::nullopt;
    }
    [[nodiscard]] std::size_t hash() const
    {
        return records::hashCombine(
            records::hashCombine(records::hashValue(label), records::hashValue(value)),
            std::hash<const FieldValidator*>{}(validator.get()));
    }
    friend bool operator==(const Field&, const Field&) = default;
};

} // namespace features::form
