#pragma once

#include "app/common/system/process_memory.h"

#include "reactive/provider.h"

#include <cstdint>

namespace providers {

// How this program's resident memory is read: the system's answer, or a fixed one where a
// picture must not change from run to run.
inline const reactive::Provider<std::int64_t (*)()> processMemoryReaderProvider{
    [](reactive::Ref&) { return &common::processResidentBytes; }, reactive::Lifetime::Kept};

} // namespace providers
