/*
 * Joins the logs into one text, putting the line break before a log once there is text, so none
 * trails and no logs give "".
 */
#include "app/common/log_export.h"

namespace common {

std::string encodeLogs(const std::vector<models::Log>& logs)
{
    std::string text;
    for (const models::Log& log : logs) {
        if (!text.empty())
            text += '\n';
        text += "Log(logLevel: LogLevel.";
        text += records::toWire(log.logLevel);
        text += ", payload: " + log.payload + ", dateTime: " + log.dateTime + ")";
    }
    return text;
}

} // namespace common
