/*
 * Logs a failed optimistic write, then shows its error banner in the dialogs' language.
 */
#include "app/presentation/write_failure_banner.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"

namespace presentation {

database::WriteFailureReporter writeFailureBanner(Dialogs& dialogs)
{
    return [&dialogs](std::exception_ptr error, const reactive::StackTrace& trace) {
        // Asked before the log call takes error by move, as the banner's wording depends on the
        // answer.
        const bool diskFull = database::isDiskFull(error);
        database::logOptimisticFailure(std::move(error), trace);
        dialogs.showBanner(diskFull ? dialogs.words().diskFullTip()
                                    : dialogs.words().databaseWriteFailedTip(),
                           BannerLevel::Error);
    };
}

} // namespace presentation
