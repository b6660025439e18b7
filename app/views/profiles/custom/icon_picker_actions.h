#pragma once

#include "app/database/rows/row_records.h"
#include "app/models/common/stored_item.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace database {
class Executor;
}
namespace l10n {
class AppLocalizations;
}
namespace presentation {
class Dialogs;
}

namespace views::profiles {

// What the icon address dialog opens with: the current icon when it can be fetched (an http,
// https or ftp address with a host), else nothing, so that a "data:" image is not shown as text.
[[nodiscard]] std::string iconLinkInitialText(const std::string& current);

// What the dialog says under the field about the typed text; none when it may be confirmed.
[[nodiscard]] std::optional<std::string> iconLinkIssue(const l10n::AppLocalizations& messages,
                                                       const std::string& text);

// Forgets a used icon once the user confirms: every record of its address is deleted. Answers
// the records without it, or none when the icon was no record or the user kept it.
[[nodiscard]] QCoro::Task<std::optional<std::vector<database::IconRecord>>>
deleteIconRecord(database::Executor& executor, presentation::Dialogs& dialogs,
                 const l10n::AppLocalizations& messages, std::vector<database::IconRecord> records,
                 models::IconSetIcon icon);

} // namespace views::profiles
