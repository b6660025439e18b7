#pragma once

#include "xboard_sdk/core/http/http_failure.h"
#include "xboard_sdk/core/http/request_options.h"

#include <chrono>
#include <functional>
#include <optional>

namespace xboard {

// Uniform random integer from 0 to bound inclusive.
using RandomSource = std::function<int(int bound)>;

// The same-endpoint retry: a recoverable request that failed on the way or with a 5xx is
// sent again after 300-700 ms, then after 800-1,200 ms; at most three sends in all.
class RetryPolicy final {
public:
    explicit RetryPolicy(RandomSource random) : m_random(std::move(random)) {}

    // The wait before repeating, or none when the failure is passed on.
    [[nodiscard]] std::optional<std::chrono::milliseconds>
    delayFor(const RequestOptions& options, const HttpFailure& failure) const;
    [[nodiscard]] static int attemptOf(const RequestOptions& options);

private:
    RandomSource m_random;
};

} // namespace xboard
