#include "app/common/system/elevated_run.h"

#include "app/common/common_print.h"

namespace common {

bool runElevated(const std::string& path, const std::vector<std::string>& arguments,
                 ShowWindow showWindow)
{
    const ElevatedStart start = startElevated(path, arguments, showWindow);
#ifdef _WIN32
    std::string line = "windows runas: " + path + " ";
#else
    std::string line = "runas: " + path + " ";
#endif
    for (std::size_t i = 0; i < arguments.size(); ++i)
        line += (i == 0 ? "" : " ") + arguments[i];
    commonPrint().log(line + " " + start.detail, models::LogLevel::Warning);
    return start.started;
}

} // namespace common
