#pragma once

#include "app/common/common_codes.h"
#include "app/models/record/coded_exception.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace common {

// A malformed order key or an impossible request; the message names the offending key(s).
class OrderKeyError final : public records::CodedException {
public:
    explicit OrderKeyError(const std::string& message)
        : CodedException(message, common::codes::kOrderKeyInvalid, message, std::nullopt)
    {}
};

// Fractional-indexing keys for user-ordered rows. Keys sort by plain byte comparison, so
// moving a row rewrites only its own key: one generated between its new neighbours.
class Indexing final {
public:
    // A key strictly between a and b; an absent bound is open. Absent when a is the largest
    // possible integer part and b is open, because nothing sorts after it.
    [[nodiscard]] std::optional<std::string>
    generateKeyBetween(const std::optional<std::string>& a,
                       const std::optional<std::string>& b) const;

    // n increasing keys between a and b (none when n < 1).
    [[nodiscard]] std::vector<std::string> generateNKeysBetween(const std::optional<std::string>& a,
                                                                const std::optional<std::string>& b,
                                                                int n) const;

    // n increasing keys without bounds.
    [[nodiscard]] std::vector<std::string> generateNKeys(int n) const;
};

// The process-wide instance.
inline constexpr Indexing indexing{};

} // namespace common
