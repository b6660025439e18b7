/*
 * Asks the user to confirm after a failed update and, on agreement, passes the release page to the
 * opener, which defaults to the desktop's URL handling.
 */
#include "app/presentation/manual_download.h"

#include "app/l10n/app_localizations.h"

#include <QDesktopServices>

namespace presentation {

bool openInBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QCoro::Task<bool> offerManualDownload(std::string message, QUrl releasePage, Dialogs& dialogs,
                                      LinkOpener open)
{
    const l10n::AppLocalizations& messages = dialogs.words();
    Confirmation confirmation;
    confirmation.message = std::move(message);
    confirmation.title = messages.updateFailed();
    confirmation.confirmText = messages.goDownload();
    const std::optional<bool> accepted = co_await dialogs.confirm(std::move(confirmation));
    // An empty answer and an explicit false both differ from true, so either leaves the page
    // unopened.
    if (accepted != true)
        co_return false;
    co_return open(releasePage);
}

} // namespace presentation
