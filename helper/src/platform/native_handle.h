#pragma once

#include <cstdint>

namespace helper {

#ifdef _WIN32
using NativeHandle = void*;
using NativeSocket = std::uintptr_t;
#else
using NativeHandle = int;
using NativeSocket = int;
#endif

} // namespace helper
