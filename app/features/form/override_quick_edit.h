#pragma once

#include "app/features/editor/parse_with_repair.h"
#include "app/features/form/override_key_edits.h"

#include <string_view>
#include <vector>

// The YAML quick edit of an override page, for specs that also give static `toText(model,
// keys)`, `parseText(base, text)` and `kSchema`.
namespace features::form {

// What the editor opens with: the values of the offered keys that are on.
template <typename Spec>
[[nodiscard]] std::string overrideOpeningText(const EntriesOf<Spec>& entries,
                                              const std::vector<typename Spec::Key>& offered)
{
    models::OverrideKeySet<typename Spec::Key> shown;
    for (const auto key : offered) {
        if (entries.keys.contains(key))
            shown.insert(key);
    }
    return Spec::toText(entries.model, shown);
}

// The stored entries with the saved text applied, computed inside the one storage update so
// that nothing is written unless all of it succeeds. Keys the opening text did not show stay
// on; keys whose lines were deleted leave and return to their default. Keys the page does not
// offer keep their stored state and value whatever the text says. Throws the parse error of
// the text as written when neither it nor its repair parses.
template <typename Spec>
[[nodiscard]] EntriesOf<Spec>
mergeOverrideQuickEdit(const EntriesOf<Spec>& stored, std::string_view openingText,
                       std::string_view savedText, const std::vector<typename Spec::Key>& offered)
{
    using KeySet = models::OverrideKeySet<typename Spec::Key>;
    const auto isOffered = [&offered](auto key) {
        return std::ranges::find(offered, key) != offered.end();
    };

    const KeySet openingKeys = Spec::parseText(stored.model, openingText).keys;
    EntriesOf<Spec> parsed =
        editor::parseWithRepair(savedText, Spec::kSchema, [&stored](std::string_view text) {
            return Spec::parseText(stored.model, text);
        });
    const KeySet surviving =
        Spec::parseText(parsed.model, Spec::toText(parsed.model, parsed.keys)).keys;

    EntriesOf<Spec> merged{{}, parsed.model};
    for (const auto key : parsed.keys) {
        if (isOffered(key))
            merged.keys.insert(key);
    }
    for (const auto key : stored.keys) {
        if (!isOffered(key) || !openingKeys.contains(key))
            merged.keys.insert(key);
    }
    for (const auto key : models::allOverrideKeys<typename Spec::Key>()) {
        if (!isOffered(key))
            merged.model =
                copyOverrideValue(Spec::fieldOf(key), std::move(merged.model), stored.model);
    }
    KeySet removed;
    for (const auto key : openingKeys) {
        if (!surviving.contains(key))
            removed.insert(key);
    }
    return removeOverrideKeys<Spec>(std::move(merged), removed);
}

} // namespace features::form
