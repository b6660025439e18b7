#include "app/common/system/process_memory.h"

#include "app/common/common_codes.h"
#include "app/models/record/coded_failure.h"

#include <fstream>

#include <unistd.h>

namespace common {

// The second figure of statm is the resident set in pages.
std::int64_t processResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t residentPages = 0;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (!(statm >> size >> residentPages) || residentPages < 0 || pageSize <= 0)
        throw records::CodedFailure(codes::kProcessMemoryUnreadable,
                                    "/proc/self/statm could not be read");
    return residentPages * std::int64_t(pageSize);
}

} // namespace common
