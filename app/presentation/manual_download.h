#pragma once

#include "app/presentation/dialogs.h"

#include <QCoroTask>
#include <QUrl>

#include <functional>
#include <string>

namespace presentation {

// Opens a link in the user's browser; false when nothing could open it.
using LinkOpener = std::function<bool(const QUrl&)>;

// The platform's browser.
[[nodiscard]] bool openInBrowser(const QUrl& url);

// After a failed update download: shows the failure and, when the user agrees, opens the
// release page so the installer can be downloaded by hand. Answers whether it was opened.
QCoro::Task<bool> offerManualDownload(std::string message, QUrl releasePage, Dialogs& dialogs,
                                      LinkOpener open = openInBrowser);

} // namespace presentation
