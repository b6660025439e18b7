/*
 * Asks the core to check filter patterns, keeping "no errors" (an empty set) apart from "no
 * answer" (nullopt).
 */
#include "app/views/profiles/custom/filter_pattern_check.h"

#include "app/core/core_handler_interface.h"

#include <algorithm>
#include <exception>

namespace custom_editor {

QCoro::Task<std::optional<FilterErrors>> validateFilterPatterns(core::CoreHandlerInterface* core,
                                                                std::vector<std::string> patterns)
{
    if (std::ranges::all_of(patterns, [](const std::string& pattern) { return pattern.empty(); }))
        co_return FilterErrors{};
    if (!core)
        co_return std::nullopt;
    // The co_await stays inside the try, so an exception raised while waiting for the answer also
    // ends as nullopt.
    try {
        auto check = core->filterValidate(std::move(patterns));
        co_return co_await std::move(check);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

} // namespace custom_editor
