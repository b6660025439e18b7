#include "xboard_sdk/core/retry/retry_policy.h"

#include "xboard_sdk/core/retry/recoverable_requests.h"

namespace xboard {

int RetryPolicy::attemptOf(const RequestOptions& options)
{
    const Json& attempt = options.extras.value(extra_key::kRetryAttempt, Json(0));
    return attempt.is_number_integer() ? attempt.get<int>() : 0;
}

std::optional<std::chrono::milliseconds> RetryPolicy::delayFor(const RequestOptions& options,
                                                               const HttpFailure& failure) const
{
    if (options.flag(extra_key::kSkipRetry) || !isRecoverableRequest(options.method, options.path))
        return std::nullopt;
    const int attempt = attemptOf(options);
    if (attempt > 1)
        return std::nullopt;
    if (!failure.response()) {
        switch (failure.kind()) {
        case HttpFailureKind::ConnectTimeout:
        case HttpFailureKind::SendTimeout:
        case HttpFailureKind::ReceiveTimeout:
        case HttpFailureKind::ConnectionError:
            break;
        default:
            return std::nullopt;
        }
    } else if (failure.response()->status < 500 || failure.response()->status > 599) {
        return std::nullopt;
    }
    return std::chrono::milliseconds((500 << attempt) + m_random(400) - 200);
}

} // namespace xboard
