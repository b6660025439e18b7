#pragma once

#include "app/models/quelt_config/rename_map.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Proxies that DNS server entries are dialled through. A mesh endpoint names its node in the
// address ("ts://exit-node/dns"); any entry can name a proxy in its fragment
// ("tls://192.0.2.1#Proxy%20A&h3=true").
namespace models {

struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The node name of a "ts", "tailscale", "et" or "easytier" address: after "://" up to the
// first "/" or "?"; none when that is empty or the scheme is another.
[[nodiscard]] std::optional<TextRange> endpointNameRange(std::string_view address);

// URI component decoding; a text whose escapes do not decode stays as it is.
[[nodiscard]] std::string percentDecoded(std::string_view text);

// The endpoint name, then the fragment name (the last "&" piece without "=").
[[nodiscard]] std::vector<std::string> proxyNamesOfServer(std::string_view entry);

// entry with its proxy names replaced through names, encoded so that reading the entry back
// gives the new names. A fragment cannot hold a name with "&" or "=": such an entry stays as
// it was and a warning says so.
[[nodiscard]] std::string renameProxyInServer(const std::string& entry, const RenameMap& names,
                                              std::vector<std::string>& warnings);

} // namespace models
