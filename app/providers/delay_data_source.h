#pragma once

#include "app/common/app_state.h"
#include "app/models/core/delay.h"
#include "app/providers/runtime_value.h"

#include <vector>

namespace providers {

// The latest latency of each proxy by test URL, as the delay tests and the panel's node list
// report them.
class DelayDataSource final : public RuntimeValue<common::DelayDataSource> {
public:
    // Stores the results; results equal to what is held change nothing, and a call that
    // changes nothing leaves the state as it is and tells nobody.
    void apply(const std::vector<models::Delay>& delays);
};

inline const reactive::NotifierProvider<DelayDataSource> delayDataSourceProvider{
    reactive::Lifetime::Kept};

} // namespace providers
