/*
 * Awaits a message dialog titled from the dialogs' own words; `dialogs` must outlive the task.
 */
#include "app/features/form/cannot_save_dialog.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"

namespace features::form {

QCoro::Task<void> showCannotSaveDialog(presentation::Dialogs& dialogs, std::string text)
{
    co_await dialogs.show(std::move(text), dialogs.words().cannotSave());
}

} // namespace features::form
