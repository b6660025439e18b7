#include "app/features/form/edit_page_questions.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/current_messages.h"
#include "app/presentation/dialogs.h"

namespace form {

namespace {

QCoro::Task<bool> confirmDestructive(std::string message, std::string confirmText)
{
    presentation::Confirmation question;
    question.message = std::move(message);
    question.confirmText = std::move(confirmText);
    question.destructive = true;
    const std::optional<bool> answer =
        co_await presentation::dialogs().confirm(std::move(question));
    co_return answer == true;
}

} // namespace

QCoro::Task<bool> confirmDeleteSelected(std::string kind)
{
    const auto messages = presentation::currentMessages();
    co_return co_await confirmDestructive(messages->deleteMultipTip(kind), messages->delete_());
}

QCoro::Task<bool> confirmResetChanges()
{
    const auto messages = presentation::currentMessages();
    co_return co_await confirmDestructive(messages->resetPageChangesTip(), messages->reset());
}

QCoro::Task<LeaveAction> decideLeave(bool selecting, bool changed)
{
    if (selecting)
        co_return LeaveAction::ClearSelection;
    if (!changed)
        co_return LeaveAction::Leave;
    const std::optional<bool> save = co_await presentation::dialogs().confirmDefault();
    if (!save)
        co_return LeaveAction::Stay;
    co_return *save ? LeaveAction::Save : LeaveAction::Discard;
}

} // namespace form
