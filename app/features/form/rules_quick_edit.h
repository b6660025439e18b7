#pragma once

#include "app/features/form/quick_edit.h"
#include "app/models/quelt_config/rule.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// The rules of a custom profile read back from their quick-edit text.
struct EditedRules {
    std::vector<models::Rule> rules;
    // SUB-RULE lines left out: custom profiles have no sub-rules.
    int droppedSubRules = 0;
};

// Reads the rules text (profile_build::rulesToYamlText writes it): lines equal to a current rule
// keep its id, others take one from nextId. Throws a common::MessageException "Line N: <reason>"
// for the first line that starts with no supported type or holds a rule the custom-rule check
// refuses.
[[nodiscard]] EditedRules applyRulesQuickEdit(const std::string& text,
                                              const std::vector<models::Rule>& current,
                                              const std::function<std::int64_t()>& nextId,
                                              const l10n::AppLocalizations& messages);

// The notice that tells how many SUB-RULE lines were left out; none when there were none.
[[nodiscard]] std::optional<std::string>
droppedSubRulesNotice(int count, const l10n::AppLocalizations& messages);

// The quick edit of a custom profile's rules: the rules as a YAML list; an applied text is
// handed to save, and then the user is told through dialogs of any SUB-RULE lines left out.
[[nodiscard]] QuickEdit
rulesQuickEdit(presentation::Dialogs& dialogs,
               std::shared_ptr<const l10n::AppLocalizations> messages,
               std::vector<models::Rule> current,
               std::function<QCoro::Task<void>(std::vector<models::Rule>)> save);

} // namespace features::form
