/*
 * Has the core check filter patterns and keeps two outcomes apart: a FilterErrors value when there
 * is an answer, and an empty optional when the check could not be made.
 */
#include "app/features/proxy_filters/filter_pattern_check.h"

#include "app/core/core_call_result.h"
#include "app/core/core_handler_interface.h"

#include <algorithm>

namespace features::proxy_filters {

QCoro::Task<std::optional<FilterErrors>> validateFilterPatterns(core::CoreHandlerInterface* core,
                                                                std::vector<std::string> patterns)
{
    // Tested before the core pointer, so blank patterns, or no patterns at all, give an empty
    // error set even without a core.
    if (std::ranges::all_of(patterns, [](const std::string& pattern) { return pattern.empty(); }))
        co_return FilterErrors{};
    if (!core)
        co_return std::nullopt;
    auto check = core::callResult(core->filterValidate(std::move(patterns)));
    records::Result<FilterErrors> errors = co_await std::move(check);
    if (!errors)
        co_return std::nullopt;
    co_return std::move(errors).value();
}

} // namespace features::proxy_filters
