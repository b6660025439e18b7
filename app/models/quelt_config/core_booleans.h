#pragma once

#include "app/models/record/json_codec.h"

#include <optional>
#include <string_view>

namespace models {

// The boolean a word of the older YAML stands for where the core reads a boolean: yes, on and
// y are true, no, off and n false, in any case. nullopt for any other text.
[[nodiscard]] std::optional<bool> coreBooleanWord(std::string_view text);

// The configuration with those words turned into booleans at the keys the core reads as
// booleans (enable, ipv6, udp, lazy, ...), in the sections and entries where it reads them.
// The YAML reader keeps them as text, as YAML 1.2 does; the core's own reader does not.
[[nodiscard]] records::Json withCoreBooleans(records::Json config);

// One entry of "proxies" as withCoreBooleans leaves it, or nothing when it would not change:
// for proxies written apart from their configuration, so that most are never copied.
[[nodiscard]] std::optional<records::Json> proxyWithCoreBooleans(const records::Json& proxy);

} // namespace models
