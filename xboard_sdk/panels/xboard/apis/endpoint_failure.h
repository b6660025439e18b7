#pragma once

#include "xboard_sdk/core/exceptions/xboard_exception.h"

#include <exception>
#include <string>

namespace xboard {

// Endpoint classes pass the library's own exceptions through and wrap everything else
// (type errors while reading, above all) into an ApiException with their failure prefix.
[[noreturn]] inline void rethrowWithPrefix(const std::string& prefix, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const XBoardException&) {
        throw;
    } catch (const std::exception& error) {
        throw ApiException(prefix + error.what());
    }
}

} // namespace xboard
