#pragma once

#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/record/json_codec.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {

// One non-empty line of an edited share-link text.
struct ShareLinkEntry {
    // Index into ShareLinkEdit::proxies of the stored proxy whose unchanged link this line is.
    std::optional<std::size_t> kept;
    // Counted from 1, empty lines included, so messages point at the line the user sees.
    int line = 0;
    std::string link;

    friend bool operator==(const ShareLinkEntry&, const ShareLinkEntry&) = default;
};

// Proxies the core read from a new line, by line number.
using DecodedLines = std::map<int, std::vector<records::Json>>;
// Stored proxy id to the one definition its own old link reads as.
using OldReadings = std::map<std::int64_t, records::Json>;

// The proxy list edited as share links, one a line: which line keeps which stored proxy, and
// the new list the edit makes. A line equal to a stored proxy's link keeps that proxy as it is
// (a link shared by several proxies serves them in list order, one line each); every other line
// is new and is read by the core.
struct ShareLinkEdit {
    std::vector<models::CustomProxy> proxies;
    // The link of each proxy, by index; empty for a proxy the core cannot express as one.
    std::vector<std::string> links;
    std::vector<ShareLinkEntry> entries;

    [[nodiscard]] static ShareLinkEdit fromText(const std::string& text,
                                                std::vector<std::string> links,
                                                std::vector<models::CustomProxy> proxies);

    // The text the edit starts from: the non-empty links, one a line.
    [[nodiscard]] static std::string textOf(const std::vector<std::string>& links);

    // The entries the core must read, in line order.
    [[nodiscard]] std::vector<ShareLinkEntry> pending() const;
    // Stored proxies with a link that no line kept: id and old link, in list order.
    [[nodiscard]] std::vector<std::pair<std::int64_t, std::string>> removedLinks() const;

    // The new list. A new definition takes over the id of a removed proxy of its name when that
    // name is free, keeping what the old link could not express when the type stays; names
    // that clash with the core's own policies, a group or another proxy get "-01", "-02", ...
    // Proxies without a link keep their place behind the kept proxy that preceded them.
    [[nodiscard]] std::vector<models::CustomProxy>
    resolve(const DecodedLines& decoded, const std::vector<std::string>& groupNames,
            const OldReadings& oldReadings, const std::function<std::int64_t()>& newId) const;
};

} // namespace views::profiles
