#pragma once

#include <exception>
#include <optional>

namespace records {

// The failure as an E, for callers that branch on what failed without rethrowing it: none for
// no failure and for one of another type. A copy, since a rethrown failure may itself be one.
template <typename E>
[[nodiscard]] std::optional<E> failureAs(const std::exception_ptr& failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const E& matched) {
        return matched;
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace records
