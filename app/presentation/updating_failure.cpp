/*
 * Awaits an update task and turns its exception into a labelled, localized message; success gives
 * none.
 */
#include "app/presentation/updating_failure.h"

#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"

namespace presentation {

QCoro::Task<std::optional<models::UpdatingMessage>>
updatingFailureOf(std::string label, QCoro::Task<void> task, const Dialogs& dialogs)
{
    try {
        co_await std::move(task);
        co_return std::nullopt;
    } catch (...) {
        // Built inside the handler, because std::current_exception refers to the failure only
        // there.
        co_return models::UpdatingMessage{
            std::move(label),
            localizedErrorText(std::current_exception(), dialogs.words(), dialogs.coreStart())};
    }
}

} // namespace presentation
