#pragma once

#include <string>

namespace features::form {

// A form's error: the field it belongs to (that row is marked) and the message shown.
template <typename Field>
struct FieldIssue {
    Field field{};
    std::string message;

    friend bool operator==(const FieldIssue&, const FieldIssue&) = default;
};

} // namespace features::form
