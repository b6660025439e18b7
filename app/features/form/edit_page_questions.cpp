#include "app/features/form/edit_page_questions.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"

namespace features::form {

namespace {

QCoro::Task<bool> confirmDestructive(presentation::Dialogs& dialogs, std::string message,
                                     std::string confirmText)
{
    presentation::Confirmation question;
    question.message = std::move(message);
    question.confirmText = std::move(confirmText);
    question.destructive = true;
    const std::optional<bool> answer = co_await dialogs.confirm(std::move(question));
    co_return answer == true;
}

} // namespace

QCoro::Task<bool> confirmDeleteSelected(presentation::Dialogs& dialogs,
                                        std::shared_ptr<const l10n::AppLocalizations> messages,
                                        std::string kind)
{
    co_return co_await confirmDestructive(dialogs, messages->deleteMultipTip(kind),
                                          messages->delete_());
}

QCoro::Task<bool> confirmDeletion(presentation::Dialogs& dialogs,
                                  std::shared_ptr<const l10n::AppLocalizations> messages,
                                  std::string question)
{
    co_return co_await confirmDestructive(dialogs, std::move(question), messages->delete_());
}

QCoro::Task<bool> confirmResetChanges(presentation::Dialogs& dialogs,
                                      std::shared_ptr<const l10n::AppLocalizations> messages)
{
    co_return co_await confirmDestructive(dialogs, messages->resetPageChangesTip(),
                                          messages->reset());
}

QCoro::Task<LeaveAction> decideLeave(presentation::Dialogs& dialogs, bool selecting, bool changed)
{
    if (selecting)
        co_return LeaveAction::ClearSelection;
    if (!changed)
        co_return LeaveAction::Leave;
    const std::optional<bool> save = co_await dialogs.confirmDefault();
    if (!save)
        co_return LeaveAction::Stay;
    co_return *save ? LeaveAction::Save : LeaveAction::Discard;
}

} // namespace features::form
