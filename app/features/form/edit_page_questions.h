#pragma once

#include <QCoroTask>

#include <memory>
#include <string>

namespace l10n {
class AppLocalizations;
}
namespace presentation {
class Dialogs;
}

namespace features::form {

// The questions an editing page asks through the application's dialogs before it changes
// or leaves its working copy. A dismissed question changes nothing. The dialogs outlive every
// page.

// "Are you sure you want to delete the selected <kind>?"; true only when confirmed.
[[nodiscard]] QCoro::Task<bool>
confirmDeleteSelected(presentation::Dialogs& dialogs,
                      std::shared_ptr<const l10n::AppLocalizations> messages, std::string kind);
// The caller's question, with Delete as its destructive answer; true only when confirmed.
[[nodiscard]] QCoro::Task<bool>
confirmDeletion(presentation::Dialogs& dialogs,
                std::shared_ptr<const l10n::AppLocalizations> messages, std::string question);
// Whether to drop the page's changes; true only when confirmed.
[[nodiscard]] QCoro::Task<bool>
confirmResetChanges(presentation::Dialogs& dialogs,
                    std::shared_ptr<const l10n::AppLocalizations> messages);

enum class LeaveAction { Leave, ClearSelection, Stay, Save, Discard };

// What a back action does: in selection mode it ends the selection; with changes it asks
// whether to save them (dismissed: stay; no: leave without a result); otherwise it leaves.
[[nodiscard]] QCoro::Task<LeaveAction> decideLeave(presentation::Dialogs& dialogs, bool selecting,
                                                   bool changed);

} // namespace features::form
