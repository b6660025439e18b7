/*
 * Turns messages, questions and failures into worded descriptions and hands them to the current
 * presenter, which draws them. The alert methods fill an AlertDialog and meet in showCommon; text
 * input, QR codes and banners go to the presenter directly. The awaited dialogs keep their own
 * reference to the presenter, while banners use whichever is set at that moment.
 */
#include "app/presentation/dialogs.h"

#include "app/common/common_print.h"
#include "app/l10n/app_localizations.h"

#include <algorithm>

namespace presentation {

void Dialogs::setPresenter(std::shared_ptr<DialogPresenter> presenter)
{
    // A null pointer is allowed and returns the dialogs to the state in which nothing is shown.
    m_presenter = std::move(presenter);
}

QCoro::Task<std::optional<bool>> Dialogs::show(std::string message,
                                               std::optional<std::string> title,
                                               std::optional<bool> dismissible)
{
    AlertDialog dialog;
    dialog.title = title.value_or(m_words.tip());
    dialog.message = std::move(message);
    dialog.buttons = {{m_words.confirm(), true}};
    dialog.dismissible = dismissible.value_or(true);
    co_return co_await showCommon(std::move(dialog));
}

QCoro::Task<std::optional<bool>> Dialogs::confirm(Confirmation confirmation)
{
    AlertDialog dialog;
    // An explicit title wins. The confirm text is copied here, not moved, because the button below
    // reads it again; a destructive question without one falls back to the tip title.
    if (confirmation.title)
        dialog.title = std::move(*confirmation.title);
    else if (confirmation.destructive && confirmation.confirmText)
        dialog.title = *confirmation.confirmText;
    else
        dialog.title = m_words.tip();
    dialog.message = std::move(confirmation.message);
    dialog.release = std::move(confirmation.release);
    // Each flag is the answer its button gives, so callers can tell cancel (false) from a
    // dismissed dialog (none).
    dialog.buttons = {{confirmation.cancelText.value_or(m_words.cancel()), false},
                      {confirmation.confirmText.value_or(m_words.confirm()), true}};
    dialog.destructive = confirmation.destructive;
    co_return co_await showCommon(std::move(dialog));
}

QCoro::Task<std::optional<bool>> Dialogs::confirmDefault(std::optional<std::string> title)
{
    Confirmation confirmation;
    confirmation.message = m_words.saveChanges();
    confirmation.title = std::move(title);
    co_return co_await confirm(std::move(confirmation));
}

QCoro::Task<std::optional<std::string>>
Dialogs::askText(std::string title, std::string label,
                 std::function<std::optional<std::string>(const std::string&)> validate,
                 bool obscure)
{
    // A local copy keeps the presenter alive until the answer arrives, even if setPresenter
    // replaces it meanwhile.
    const std::shared_ptr<DialogPresenter> presenter = m_presenter;
    if (!presenter)
        co_return std::nullopt;
    // The initialisers follow the field order of TextInputDialog; the empty one is the starting
    // value, so the field opens blank.
    TextInputDialog dialog{std::move(title), std::move(label),  {},     std::move(validate),
                           m_words.cancel(), m_words.confirm(), obscure};
    co_return co_await presenter->showTextInput(std::move(dialog));
}

QCoro::Task<std::optional<bool>> Dialogs::showCommon(AlertDialog dialog)
{
    // Held for the whole dialog, so that replacing the presenter cannot end it midway.
    const std::shared_ptr<DialogPresenter> presenter = m_presenter;
    if (!presenter)
        co_return std::nullopt;
    co_return co_await presenter->showAlert(std::move(dialog));
}

void Dialogs::showBanner(const std::string& message, BannerLevel level, std::function<void()> onTap)
{
    if (message.empty())
        return;
    // Logged before the presenter is checked, so a banner that cannot be shown still leaves a
    // trace.
    common::commonPrint().log("banner: " + message);
    if (m_presenter)
        m_presenter->showBanner({message, level, std::move(onTap)});
}

void Dialogs::showFailures(const std::vector<models::UpdatingMessage>& failures)
{
    if (failures.empty())
        return;
    // A single failure fits in the banner with its label and message, so it gets no details to
    // open.
    if (failures.size() == 1) {
        showBanner(m_words.failedItem(failures.front().label, failures.front().message),
                   BannerLevel::Error);
        return;
    }
    FailureDetails details{m_words.errorDetails(), groupFailures(failures)};
    // The details are built now and kept by the callback, but the presenter is looked up at the
    // tap, so one set in the meantime is used. The callback captures this, so the Dialogs object
    // must outlive the banner.
    showBanner(m_words.failedCount(static_cast<std::int64_t>(failures.size())), BannerLevel::Error,
               [this, details = std::move(details)] {
                   if (m_presenter)
                       m_presenter->showFailureDetails(details);
               });
}

QCoro::Task<void> Dialogs::showQrCode(std::string data, std::string caption, std::string title)
{
    const std::shared_ptr<DialogPresenter> presenter = m_presenter;
    if (!presenter)
        co_return;
    QrCodeDialog dialog{std::move(title), std::move(data), std::move(caption),
                        m_words.qrcodeTooLongTip(), m_words.close()};
    co_await presenter->showQrCode(std::move(dialog));
}

// Failures (a, "timeout"), (b, "refused"), (c, "timeout") give "timeout" with a and c, then
// "refused" with b. Messages must match exactly, and repeated labels are kept.
std::vector<FailureGroup>
Dialogs::groupFailures(const std::vector<models::UpdatingMessage>& failures)
{
    std::vector<FailureGroup> groups;
    for (const models::UpdatingMessage& failure : failures) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const FailureGroup& g) {
            return g.message == failure.message;
        });
        // insert returns an iterator to the new group, which stays right even when the vector
        // reallocates; the old end iterator would not.
        if (group == groups.end())
            group = groups.insert(groups.end(), {failure.message, {}});
        group->labels.push_back(failure.label);
    }
    return groups;
}

} // namespace presentation
