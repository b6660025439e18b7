// Reads any bytes as a module text followed, after a NUL, by NUL-separated "name=value"
// pairs that serve as the argument values and as the stored resources.
#include "app/mitm/mitm_module_reader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\0');
    mitm::MitmTextMap values;
    if (end != std::string_view::npos) {
        std::string_view pairs = input.substr(end + 1);
        while (!pairs.empty() && values.size() < 8) {
            const std::string_view pair = pairs.substr(0, pairs.find('\0'));
            const std::size_t equals = pair.find('=');
            values.set(std::string(pair.substr(0, equals)),
                       equals == std::string_view::npos ? ""
                                                        : std::string(pair.substr(equals + 1)));
            pairs.remove_prefix(std::min(pairs.size(), pair.size() + 1));
        }
    }
    const models::MitmModuleContent content =
        mitm::parseMitmModule(input.substr(0, end), values, values);
    // Every text of the result is valid UTF-8: writing it as JSON throws otherwise.
    (void)content.toJson().dump();
    (void)mitm::insertModuleLine(input.substr(0, end), "MITM", "hostname = a.example");
    return 0;
}
