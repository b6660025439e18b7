#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace models {

enum class RecordGrouping { App, Host, Rule, Exit };

// "app", "host", "rule", "exit": the names the settings store a view's grouping under.
[[nodiscard]] std::string_view nameOf(RecordGrouping grouping);
// The grouping of a stored name; none for any other text.
[[nodiscard]] std::optional<RecordGrouping> recordGroupingNamed(std::string_view name);

// How a record view of records T puts its records into sections by one grouping.
template <typename T>
struct RecordGrouperOf {
    RecordGrouping grouping;
    std::function<std::string(const T&)> key;
};

} // namespace models
