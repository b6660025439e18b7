#pragma once

#include "app/models/record/json_codec.h"

#include <string_view>

namespace records {

// Parses JSON text in time linear in its size. Json::parse inserts every object key with a
// scan of the keys before it, which takes seconds for objects of tens of thousands of keys
// (the core's proxy listing); this reader indexes large objects while it builds them. The
// result is the same: key order kept, a repeated key keeps its first place and its last
// value. Throws Json::parse_error for malformed text.
[[nodiscard]] Json parseJson(std::string_view text);

// What parseJsonToDepth read.
struct BoundedJson {
    Json value;
    // Containers nested deeper than the bound were left out of value.
    bool cut = false;
};

// Parses like parseJson but leaves out every container nested deeper than maxDepth levels
// (the outermost container is level 1), so that text from a peer cannot build a tree whose
// recursive copies and prints exhaust the stack. The shallow part stays readable, so a
// refusal can still name what it refuses (a reply's id).
[[nodiscard]] BoundedJson parseJsonToDepth(std::string_view text, std::size_t maxDepth);

} // namespace records
