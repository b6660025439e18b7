#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Addresses of either family as plain integers; IPv6 needs all 128 bits.
using AddressValue = unsigned __int128;

// An inclusive range of addresses of one family.
struct AddressRange {
    AddressValue start = 0;
    AddressValue end = 0;

    friend bool operator==(const AddressRange&, const AddressRange&) = default;
};

struct ParsedCidr {
    int width = 0; // 32 for IPv4, 128 for IPv6
    AddressRange range;

    friend bool operator==(const ParsedCidr&, const ParsedCidr&) = default;
};

// Strict check of a CIDR typed by the user: canonical decimal parts, no zone id, no blanks.
[[nodiscard]] bool isValidCidr(std::string_view text);

// Lenient parse used by the range computation; host bits are cleared.
[[nodiscard]] std::optional<ParsedCidr> parseCidr(std::string_view text);

// Sorted ranges with overlapping and directly adjacent ones joined.
[[nodiscard]] std::vector<AddressRange> mergeRanges(std::vector<AddressRange> ranges);

// The addresses of included not covered by excluded; both must be merged.
[[nodiscard]] std::vector<AddressRange> subtractRanges(const std::vector<AddressRange>& included,
                                                       const std::vector<AddressRange>& excluded);

// The fewest aligned CIDR blocks that cover the range exactly, in address order.
[[nodiscard]] std::vector<std::string> rangeToCidrs(int width, const AddressRange& range);

// The CIDRs covering the included addresses minus the excluded ones: IPv4 first, then IPv6,
// each ascending. A family with no included entry counts as wholly included; entries that do
// not parse are ignored. Heavy for long lists: run it on a background worker.
[[nodiscard]] std::vector<std::string> excludeCidrs(const std::vector<std::string>& included,
                                                    const std::vector<std::string>& excluded);

} // namespace common
