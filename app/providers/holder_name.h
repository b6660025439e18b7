#pragma once

#include "app/models/record/text_form.h"

#include <string>
#include <string_view>

namespace providers {

// How a member of a holder family names itself in logs and failures: the family's name with
// the argument in parentheses, "profileProvider(42)"; an absent argument reads "null".
template <typename Key>
[[nodiscard]] std::string holderName(std::string_view family, const Key& key)
{
    return std::string(family) + "(" + records::textOf(key) + ")";
}

} // namespace providers
