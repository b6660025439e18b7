#pragma once

#include "app/common/input_entries.h"
#include "app/features/form/list_entry_dialog.h"
#include "app/features/form/map_entry_form.h"
#include "app/features/form/quick_edit.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The message of a paste's issues: the first three, each as "Line N: <its message>", one per
// line. The rest are not mentioned.
[[nodiscard]] std::string
issueLinesMessage(const std::vector<common::InputIssue>& issues,
                  const std::function<std::string(const common::InputIssue&)>& messageOf,
                  const l10n::AppLocalizations& messages);

// A list as quick-edit text: one entry per line, each written so that it reads back as itself.
[[nodiscard]] std::string listQuickEditText(const std::vector<std::string>& entries);

struct ListQuickEdit {
    std::optional<int> itemMaxLength;
    ItemValidator itemValidator;

    // The entries of an edited text (repeats dropped), or a common::MessageException
    // naming the lines of its first three issues.
    [[nodiscard]] std::vector<std::string> apply(const std::string& text,
                                                 const l10n::AppLocalizations& messages) const;
};

// A map as quick-edit text: "key: value" per entry, quoted where MapQuickEdit would otherwise
// read back another key or value.
[[nodiscard]] std::string mapQuickEditText(const std::vector<common::KeyValue>& entries);

struct MapQuickEdit {
    int maxKeyLength = 512;
    int maxValueLength = 2048;
    IgnoreKeyCase ignoreKeyCase = IgnoreKeyCase::No;
    // Keys the map may not take (compared as keys are).
    std::unordered_set<std::string> reservedKeys;

    // The entries of an edited text, or a common::MessageException naming the lines of
    // its first three issues, or the first reserved key.
    [[nodiscard]] std::vector<common::KeyValue> apply(const std::string& text,
                                                      const l10n::AppLocalizations& messages) const;
};

// The quick edits of a list and of a map editor: their entries as text; an applied text's
// entries go to onResult.
[[nodiscard]] QuickEdit listQuickEdit(const std::vector<std::string>& entries, ListQuickEdit edit,
                                      std::shared_ptr<const l10n::AppLocalizations> messages,
                                      std::function<void(std::vector<std::string>)> onResult);
[[nodiscard]] QuickEdit mapQuickEdit(const std::vector<common::KeyValue>& entries,
                                     MapQuickEdit edit,
                                     std::shared_ptr<const l10n::AppLocalizations> messages,
                                     std::function<void(std::vector<common::KeyValue>)> onResult);

} // namespace features::form
