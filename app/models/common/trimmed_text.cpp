#include "app/models/common/trimmed_text.h"

namespace models {

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

} // namespace

std::string_view trimmedView(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string trimmed(std::string_view text)
{
    return std::string(trimmedView(text));
}

} // namespace models
