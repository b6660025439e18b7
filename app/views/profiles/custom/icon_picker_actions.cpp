/*
 * Decides which addresses the icon address dialog opens with and accepts, and runs the deletion of
 * a used icon. One test, isFetchableIconUrl(), serves both the initial text and the check of the
 * typed text, so the two agree on what counts as an address. A deletion goes from the question to
 * the database and last to the list handed back.
 */
#include "app/views/profiles/custom/icon_picker_actions.h"

#include "app/database/stores/icon_records_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/presentation/dialogs.h"

#include <QUrl>

#include <algorithm>

namespace views::profiles {
namespace {

bool isFetchableIconUrl(const std::string& text)
{
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == u"http" || scheme == u"https" || scheme == u"ftp");
}

} // namespace

std::string iconLinkInitialText(const std::string& current)
{
    return isFetchableIconUrl(current) ? current : std::string();
}

std::optional<std::string> iconLinkIssue(const l10n::AppLocalizations& messages,
                                         const std::string& text)
{
    const std::string link = models::trimmed(text);
    if (link.empty())
        return messages.emptyTip(messages.url());
    if (isFetchableIconUrl(link))
        return std::nullopt;
    return messages.urlTip(messages.url());
}

QCoro::Task<std::optional<std::vector<database::IconRecord>>>
deleteIconRecord(database::Executor& executor, presentation::Dialogs& dialogs,
                 const l10n::AppLocalizations& messages, std::vector<database::IconRecord> records,
                 models::IconSetIcon icon)
{
    // The records and the icon are held by value, so they last across the waits below; the
    // executor is a reference and must outlive them.
    const auto ofIcon = [&](const database::IconRecord& record) { return record.url == icon.url; };
    if (std::ranges::none_of(records, ofIcon))
        co_return std::nullopt;
    presentation::Confirmation question;
    question.message = messages.deleteTip(icon.label());
    question.confirmText = messages.delete_();
    question.destructive = true;
    const std::optional<bool> answer = co_await dialogs.confirm(std::move(question));
    // An answer without a value also differs from true, so it keeps the record.
    if (answer != true)
        co_return std::nullopt;
    auto deletion = database::IconRecordsDao::deleteByUrl(executor, icon.url);
    co_await std::move(deletion);
    // The list is shortened after the wait, so a deletion that throws leaves before any shortened
    // list is returned.
    std::erase_if(records, ofIcon);
    co_return records;
}

} // namespace views::profiles
