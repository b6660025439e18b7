#pragma once

#include <optional>
#include <string>
#include <vector>

namespace common {

// The terms of a list view's search box. Matching ignores letter case in every script.
class SearchQuery final {
public:
    SearchQuery() = default;
    // Lower-cased and split at runs of blanks (any Unicode white space); empty pieces dropped.
    explicit SearchQuery(const std::string& text);

    [[nodiscard]] const std::vector<std::string>& terms() const { return m_terms; }
    [[nodiscard]] bool isEmpty() const { return m_terms.empty(); }

    // True when every term occurs in the present texts (an empty query matches everything).
    [[nodiscard]] bool matches(const std::vector<std::optional<std::string>>& texts) const;
    // The same against a haystack built once by haystackOf().
    [[nodiscard]] bool matchesHaystack(const std::string& haystack) const;

    // The present texts joined with line breaks and lower-cased.
    [[nodiscard]] static std::string
    haystackOf(const std::vector<std::optional<std::string>>& texts);

    friend bool operator==(const SearchQuery&, const SearchQuery&) = default;

private:
    std::vector<std::string> m_terms;
};

} // namespace common
