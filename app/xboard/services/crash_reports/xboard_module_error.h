#pragma once

#include <exception>
#include <string>

namespace xbpanel {

// How the panel module reports a failure it catches and does not pass on: prints
// "[XboardModule] ", the where label, ": ", the error, a line break and the trace, then
// reports the error as swallowed under the same label. Never throws.
void reportXboardModuleError(const std::string& where, std::exception_ptr error,
                             const std::string& stackTrace);

} // namespace xbpanel
