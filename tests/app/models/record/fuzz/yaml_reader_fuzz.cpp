// Reads any text as YAML. A text the reader takes must write back as valid UTF-8 that reads
// back as the same tree; anything else must fail with YamlError, never crash, hang or grow.
#include "app/models/record/yaml_reader.h"
#include "app/models/record/yaml_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Larger texts only slow the search down; the reader's bounds scale with the size.
constexpr std::size_t kMaxInput = 64 * 1024;

bool isUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
        if (length == 0 || i + length > text.size())
            return false;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// Equality that takes NaN as equal to itself.
bool sameTree(const records::Json& a, const records::Json& b)
{
    if (a.is_number_float() && b.is_number_float() && std::isnan(a.get<double>()))
        return std::isnan(b.get<double>());
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object()) {
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key() || !sameTree(*x, *y))
                return false;
        }
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!sameTree(a[i], b[i]))
                return false;
        }
        return true;
    }
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > kMaxInput)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    records::Json tree;
    try {
        tree = records::readYaml(text);
    } catch (const records::YamlError&) {
        return 0;
    }
    const std::string written = records::toYaml(tree);
    if (!isUtf8(written))
        std::abort();
    if (!sameTree(records::readYaml(written), tree))
        std::abort();
    return 0;
}
