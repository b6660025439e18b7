#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace l10n::generator {

// How an accessor takes an argument: a text, an integer shown in decimal, a count that also
// selects the plural form, or either of the first two.
enum class PlaceholderType { Text, Integer, Count, Value };

struct Placeholder {
    std::string name;
    PlaceholderType type;

    bool operator==(const Placeholder&) const = default;
};

// The CLDR plural categories, in CLDR's order.
enum class PluralCategory { Zero, One, Two, Few, Many, Other };

inline constexpr std::array<std::string_view, 6> kPluralCategoryNames{"zero", "one",  "two",
                                                                      "few",  "many", "other"};

[[nodiscard]] inline std::string_view pluralCategoryName(PluralCategory category)
{
    return kPluralCategoryNames[static_cast<std::size_t>(category)];
}

[[nodiscard]] inline std::optional<PluralCategory> pluralCategoryNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kPluralCategoryNames.size(); ++i) {
        if (kPluralCategoryNames[i] == name)
            return static_cast<PluralCategory>(i);
    }
    return std::nullopt;
}

// One message of a catalog: its text (for a plural message, the form for "other"), the forms
// of the other plural categories it gives, and, in English only, its placeholders in the
// order the accessor takes them.
struct Message {
    std::string key;
    std::string text;
    std::map<PluralCategory, std::string> forms;
    std::vector<Placeholder> placeholders;
};

// The messages of one catalog file, sorted by key in code-unit order.
struct Catalog {
    std::string file;
    std::string locale;
    std::vector<Message> messages;

    [[nodiscard]] const Message* find(std::string_view key) const;
};

} // namespace l10n::generator
