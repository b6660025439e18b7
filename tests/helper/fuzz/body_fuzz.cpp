// Feeds arbitrary bytes to the decoders of request bodies, queries and header values.
#include "helper/src/service/hub/request_guard.h"
#include "helper/src/service/hub/request_input.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    (void)helper::decodeStartParams(input);
    (void)helper::decodeStopParams(input);
    (void)helper::decodePingQuery(input);
    (void)helper::parseContentLength(input);
    (void)helper::isJsonMediaType(input);
    (void)helper::isLocalHostValue(input);
    return 0;
}
