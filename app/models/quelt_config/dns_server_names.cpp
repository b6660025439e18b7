#include "app/models/quelt_config/dns_server_names.h"

#include "app/models/common/ascii_case.h"
#include "app/models/common/percent_escapes.h"
#include "app/models/record/utf8_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace models {
namespace {

constexpr std::array<std::string_view, 4> kMeshSchemes = {"ts", "tailscale", "et", "easytier"};

// Escapes the characters in special, "%" always first so that escapes are not escaped again.
std::string percentEncoded(std::string_view text, std::string_view special)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        if (c == '%' || special.find(c) != std::string_view::npos) {
            result += '%';
            result += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            result += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            result += c;
        }
    }
    return result;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        pieces.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos)
            return pieces;
        start = at + 1;
    }
}

std::string cannotRenameWarning(const std::string& entry, const std::string& newName)
{
    return "Kept DNS server " + entry + " as it was: the proxy name " + newName +
           " holds \"&\" or \"=\", which a server fragment cannot carry";
}

} // namespace

std::optional<TextRange> endpointNameRange(std::string_view address)
{
    const std::size_t separator = address.find("://");
    if (separator == std::string_view::npos || separator == 0)
        return std::nullopt;
    const std::string scheme = lowerAscii(address.substr(0, separator));
    if (std::find(kMeshSchemes.begin(), kMeshSchemes.end(), scheme) == kMeshSchemes.end())
        return std::nullopt;
    const std::size_t begin = separator + 3;
    const std::size_t end = std::min(address.find('/', begin), address.find('?', begin));
    const TextRange range{begin, std::min(end, address.size())};
    if (range.end == range.begin)
        return std::nullopt;
    return range;
}

std::string percentDecoded(std::string_view text)
{
    std::optional<std::string> decoded = decodePercentEscapes(text);
    return decoded && records::isValidUtf8(*decoded) ? *std::move(decoded) : std::string(text);
}

std::vector<std::string> proxyNamesOfServer(std::string_view entry)
{
    std::vector<std::string> names;
    const std::size_t hash = entry.find('#');
    const std::string_view address = entry.substr(0, hash);
    if (const auto range = endpointNameRange(address))
        names.push_back(percentDecoded(address.substr(range->begin, range->end - range->begin)));
    if (hash == std::string_view::npos)
        return names;
    const std::string fragment = percentDecoded(entry.substr(hash + 1));
    std::string_view fragmentName;
    for (const std::string_view piece : splitAt(fragment, '&')) {
        if (piece.find('=') == std::string_view::npos)
            fragmentName = piece;
    }
    if (!fragmentName.empty())
        names.emplace_back(fragmentName);
    return names;
}

std::string renameProxyInServer(const std::string& entry, const RenameMap& names,
                                std::vector<std::string>& warnings)
{
    const std::size_t hash = entry.find('#');
    std::string address = entry.substr(0, hash);
    if (const auto range = endpointNameRange(address)) {
        const std::string name = percentDecoded(
            std::string_view(address).substr(range->begin, range->end - range->begin));
        if (const auto it = names.find(name); it != names.end())
            address.replace(range->begin, range->end - range->begin,
                            percentEncoded(it->second, "/?# ,;"));
    }
    if (hash == std::string::npos)
        return address;
    const auto pieces = splitAt(std::string_view(entry).substr(hash + 1), '&');
    std::string fragment;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (i > 0)
            fragment += '&';
        const auto it = piece.find('=') == std::string_view::npos
                            ? names.find(percentDecoded(piece))
                            : names.end();
        if (it == names.end()) {
            fragment += piece;
            continue;
        }
        if (it->second.find_first_of("&=") != std::string::npos) {
            warnings.push_back(cannotRenameWarning(entry, it->second));
            return entry;
        }
        fragment += percentEncoded(it->second, " ,;");
    }
    return address + "#" + fragment;
}

} // namespace models
