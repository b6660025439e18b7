/*
 * Builds the error but leaves throwing it to the caller, fromWire; texts appear in table order, so
 * one listed twice is shown twice.
 */
#include "app/models/record/wire_enum.h"

namespace records {

ArgumentError unsupportedValue(std::string_view value, std::span<const std::string_view> supported)
{
    std::string message = "`";
    message += value;
    message += "` is not one of the supported values: ";
    for (std::size_t i = 0; i < supported.size(); ++i) {
        if (i > 0)
            message += ", ";
        message += supported[i];
    }
    return ArgumentError(message);
}

} // namespace records
