#include "app/common/system/elevated_run.h"

#include "app/common/common_print.h"

namespace common {

bool runElevated(const std::string& path, const std::vector<std::string>& arguments,
                 ShowWindow showWindow)
{
    const ElevatedStart start = startElevated(path, arguments, showWindow);
    std::string line = "runas: " + path;
    for (const std::string& argument : arguments)
        line += " " + argument;
    commonPrint().log(line + " " + start.detail, models::LogLevel::Warning);
    return start.started;
}

} // namespace common
