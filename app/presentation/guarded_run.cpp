/*
 * Logs a failure in its short form, then shows its localized text as a banner or, with silence
 * off, as an awaited dialog.
 */
#include "app/presentation/guarded_run.h"

#include "app/l10n/app_localizations.h"

#include "app/common/common_print.h"
#include "app/presentation/error_text.h"

#include <QString>

namespace presentation {

QCoro::Task<void> presentFailure(std::exception_ptr error, const GuardOptions& options,
                                 Dialogs& dialogs)
{
    const std::string description = describeError(error);
    // Logging comes before the text is built, so the line exists even if presenting throws. A
    // title "Sync" gives "Sync ===> " and the description.
    common::commonPrint().log(options.title ? *options.title + " ===> " + description : description,
                              models::LogLevel::Warning);
    const std::string text = localizedErrorText(error, dialogs.words(), dialogs.coreStart());
    if (options.silence) {
        dialogs.showBanner(text, BannerLevel::Error);
        co_return;
    }
    // The dialog shows rich text; a server's error page must not turn into markup there.
    const std::string escaped = QString::fromStdString(text).toHtmlEscaped().toStdString();
    co_await dialogs.show(escaped, options.title);
}

} // namespace presentation
