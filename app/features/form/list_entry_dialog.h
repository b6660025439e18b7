#pragma once

#include "app/models/common/stored_item.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The per-entry check a list editor's owner supplies: a message for an invalid entry.
using ItemValidator = std::function<std::optional<std::string>(const std::string&)>;

// The entry dialog's check of its one field: the field's own validator when it objects,
// otherwise a refusal of the empty text.
[[nodiscard]] std::optional<std::string> entryFieldIssue(const models::Field& field,
                                                         const std::string& text,
                                                         const l10n::AppLocalizations& messages);

// The dialog in which a list editor adds an entry or edits one.
struct ListEntryDialog {
    // The entries of the list as they are now.
    std::vector<std::string> entries;
    // The entry being edited; none when adding.
    std::optional<std::string> editing;
    std::string label;
    std::optional<int> maxLength;
    ItemValidator itemValidator;

    // Too long (or unreadable), empty, more than one value, a duplicate of another entry,
    // then the owner's validator, in that order.
    [[nodiscard]] std::optional<std::string> issue(const std::string& text,
                                                   const l10n::AppLocalizations& messages) const;
    // The field, pre-filled with the edited entry written so that it reads back as itself.
    [[nodiscard]] models::Field field(std::shared_ptr<const l10n::AppLocalizations> messages) const;
    // The entry the confirmed text stands for: its first value.
    [[nodiscard]] static std::optional<std::string> entryOf(const std::string& text);
};

} // namespace features::form
