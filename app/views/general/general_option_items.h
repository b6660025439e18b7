#pragma once

#include "app/features/form/config_options_item.h"
#include "app/models/common/log.h"

#include <cstdint>

namespace views::general {

// How long a delay test waits: 500, 1000, 2000, 5000 or 8000 ms.
class DelayTestTimeoutItem final : public features::form::ConfigOptionsItem<std::int64_t> {
public:
    explicit DelayTestTimeoutItem(reactive::Container& container);
};

// The core's log level, each level by its name.
class LogLevelItem final : public features::form::ConfigOptionsItem<models::LogLevel> {
public:
    explicit LogLevelItem(reactive::Container& container);
};

} // namespace views::general
