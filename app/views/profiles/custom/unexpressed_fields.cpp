/*
 * Completes a definition freshly read from a link with stored entries that the old link did not
 * carry, walking the three maps together and recursing where all of them hold a map.
 */
#include "app/views/profiles/custom/unexpressed_fields.h"

namespace views::profiles {
namespace {

using records::Json;

// Definitions nest a few levels ("ws-opts" → "headers"); deeper maps are taken as they are.
constexpr int kMaxMergeDepth = 16;

Json mergedLevel(const Json& fresh, const Json& stored, const Json& oldReading, int depth)
{
    Json result = fresh;
    for (const auto& [key, value] : stored.items()) {
        // With sni in both stored and old reading, udp in stored only, and neither in fresh, udp
        // is copied but sni stays out: the old link did express it, so its absence is part of the
        // edit.
        const auto old = oldReading.find(key);
        if (old == oldReading.end()) {
            if (!result.contains(key))
                result[key] = value;
            continue;
        }
        const auto current = result.find(key);
        if (depth < kMaxMergeDepth && current != result.end() && current->is_object() &&
            value.is_object() && old->is_object())
            *current = mergedLevel(*current, value, *old, depth + 1);
    }
    return result;
}

} // namespace

Json mergeUnexpressedFields(const Json& fresh, const Json& stored, const Json& oldReading)
{
    if (!fresh.is_object() || !stored.is_object() || !oldReading.is_object())
        return fresh;
    return mergedLevel(fresh, stored, oldReading, 0);
}

} // namespace views::profiles
