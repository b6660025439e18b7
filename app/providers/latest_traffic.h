#pragma once

#include "app/common/fixed_list.h"
#include "app/models/common/traffic.h"

namespace providers {

// The newest traffic sample, or a zero one before the first arrives.
[[nodiscard]] inline models::Traffic
latestTraffic(const common::FixedList<models::Traffic>& samples)
{
    return samples.empty() ? models::Traffic{} : samples[samples.size() - 1];
}

} // namespace providers
