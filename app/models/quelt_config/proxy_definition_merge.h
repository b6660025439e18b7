#pragma once

#include "app/models/quelt_config/rename_map.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/ordered_map.h"

#include <set>
#include <string>
#include <vector>

namespace models {

// Where incoming proxy definitions land among the ones already held.
struct ProxyMerge {
    // The definitions to add, each under its final "name" and without "dialer-proxy".
    std::vector<records::Json> added;
    // Final proxy name to the final name of the proxy or group it dials through.
    records::OrderedMap<std::string, std::string> dialers;
    // The final name of each incoming definition, then of each extra one, in input order.
    std::vector<std::string> finalNames;
    // Each raw "name" as written (empty when missing) to its final name; the first one wins.
    RenameMap renames;
};

// Merges incoming proxy definitions into the existing ones without ever overwriting one. An
// incoming definition equal to an existing one in content (ignoring "name" and "dialer-proxy",
// numbers compared by their text) takes that one's name; one whose name, type, server, port
// and credentials match an existing one keeps its name; neither is added. Any other keeps its
// own name when free, else takes the first of "-01", "-02", ...; a name is not free when the
// core keeps it for itself, is reserved, names an existing definition or was given earlier in
// the call. Two equal incoming definitions of one name are added once.
//
// Extra definitions (an import's proxy groups) are named after the incoming ones: each keeps
// its trimmed "name" unless an existing definition or an earlier name of the call holds it, and
// an incoming proxy wins a name both want.
[[nodiscard]] ProxyMerge mergeProxyDefinitions(const std::vector<records::Json>& incoming,
                                               const std::vector<records::Json>& existing,
                                               const std::set<std::string>& reserved,
                                               const std::vector<records::Json>& extra = {});

} // namespace models
