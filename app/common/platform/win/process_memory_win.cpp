#include "app/common/system/process_memory.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"

#include <windows.h>

#include <psapi.h>

#include <string>

namespace common {

// The working set is what the system calls resident.
std::int64_t processResidentBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof(counters)))
        throw records::CodedFailure(codes::kProcessMemoryUnreadable,
                                    "GetProcessMemoryInfo failed with " +
                                        std::to_string(::GetLastError()));
    return std::int64_t(counters.WorkingSetSize);
}

} // namespace common
