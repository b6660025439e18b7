#pragma once

#include "app/models/record/json_codec.h"

#include <string>
#include <string_view>
#include <vector>

namespace records {

// Writes a tree of maps, lists and scalars as block-style YAML that any YAML 1.2 reader
// reads back as the same tree: texts are always double-quoted or written as literal blocks,
// never plain, so no text can turn into a number, a boolean or null; integers stay integers
// and other numbers always carry a decimal point or an exponent. Map keys are written plain
// only when they cannot read back as anything but the same text.
//
// Equal trees give byte-identical text, since digests are computed over it. An empty root
// map or list gives "{}" or "[]"; a scalar root is written on its own line.
[[nodiscard]] std::string toYaml(const Json& value);

// A list written as the value of one key of the root map instead of the tree's own value there,
// its items read where they are held rather than copied into the tree first.
struct YamlRootList {
    std::string_view key;
    const std::vector<const Json*>& items;
};

// toYaml of root with list's items in place of the value under its key.
[[nodiscard]] std::string toYaml(const Json& root, const YamlRootList& list);

} // namespace records
