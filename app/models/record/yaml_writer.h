#pragma once

#include "app/models/record/json_codec.h"

#include <string>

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

} // namespace records
