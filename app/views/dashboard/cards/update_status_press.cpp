/*
 * Runs one press from question to action as a coroutine: it derives the button's model from the
 * current download state, asks with the model's wording, and on a yes cancels the download or
 * installs. The model is read once before the question, so the answer applies to the action that
 * was asked about.
 */
#include "app/views/dashboard/cards/update_status_press.h"

#include "app/presentation/dialogs.h"
#include "app/providers/actions/common_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/widgets/update/update_status_button.h"

#include "reactive/container.h"

namespace views::dashboard {

QCoro::Task<void> confirmUpdateStatusPress(reactive::Container& container)
{
    presentation::Dialogs& dialogs = providers::dialogsOf(container);
    const std::optional<widgets::UpdateStatusButtonModel> model = widgets::updateStatusButton(
        container.read(providers::updateDownloadStateProvider), dialogs.words());
    if (!model)
        co_return;
    presentation::Confirmation question;
    question.title = model->confirmation.title;
    question.message = model->confirmation.text;
    // An empty text leaves the dialog's own default label on the confirm button.
    if (!model->confirmation.confirmText.empty())
        question.confirmText = model->confirmation.confirmText;
    question.destructive = model->confirmation.destructive;
    auto asking = dialogs.confirm(std::move(question));
    const std::optional<bool> answer = co_await std::move(asking);
    // Compared as an optional, both an empty answer and false differ from true, so either one ends
    // here.
    if (answer != true)
        co_return;
    providers::CommonAction& action = providers::commonActionOf(container);
    switch (model->press) {
    case widgets::UpdateStatusPress::CancelDownload:
        action.cancelUpdateDownload();
        co_return;
    case widgets::UpdateStatusPress::Install:
        break;
    }
    auto installing = action.installUpdate();
    co_await std::move(installing);
}

} // namespace views::dashboard
