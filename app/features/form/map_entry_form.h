#pragma once

#include "app/common/input_entries.h"
#include "app/features/form/field_issue.h"

#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

enum class MapEntryField { Key, Value };

using MapEntryIssue = FieldIssue<MapEntryField>;

enum class IgnoreKeyCase { No, Yes };

// The key as keys are compared: lower-cased with IgnoreKeyCase::Yes.
[[nodiscard]] std::string foldedKey(const std::string& key, IgnoreKeyCase ignoreKeyCase);

// The form in which a map editor adds a key and value or edits one entry. Checks the trimmed
// texts on submit and, once a submit failed, on every change.
class MapEntryForm final {
public:
    // editing: the entry being edited, none when adding. presentKeys: the map's keys now.
    MapEntryForm(std::optional<common::KeyValue> editing, std::vector<std::string> presentKeys,
                 IgnoreKeyCase ignoreKeyCase = IgnoreKeyCase::No);

    void setKey(std::string key) { m_key = std::move(key); }
    void setValue(std::string value) { m_value = std::move(value); }
    [[nodiscard]] const std::string& key() const { return m_key; }
    [[nodiscard]] const std::string& value() const { return m_value; }

    // Key empty, key present (the edited entry's own key excepted), value empty, in that order.
    [[nodiscard]] std::optional<MapEntryIssue> issue(const l10n::AppLocalizations& messages) const;
    // The issue to show: none until a submit has failed.
    [[nodiscard]] std::optional<MapEntryIssue>
    shownIssue(const l10n::AppLocalizations& messages) const;
    // The trimmed entry, or none (and the issues shown from now on) when it is invalid.
    [[nodiscard]] std::optional<common::KeyValue> submit(const l10n::AppLocalizations& messages);

private:
    [[nodiscard]] bool isPresent(const std::string& key) const;

    std::optional<common::KeyValue> m_editing;
    std::vector<std::string> m_presentKeys;
    IgnoreKeyCase m_ignoreKeyCase;
    std::string m_key;
    std::string m_value;
    bool m_failedSubmit = false;
};

} // namespace features::form
