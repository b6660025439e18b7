#include "app/database/holders/write_failure.h"

#include "app/common/common_print.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"

namespace database {

void reportOptimisticFailure(std::exception_ptr error, const reactive::StackTrace& trace)
{
    common::commonPrint().log("Optimistic database write failed: " +
                                  presentation::describeError(error) + ", " + trace.text(),
                              models::LogLevel::Warning);
    if (const auto messages = l10n::AppLocalizations::current())
        presentation::dialogs().showBanner(messages->databaseWriteFailedTip(),
                                           presentation::BannerLevel::Error);
}

void reportRereadFailure(std::exception_ptr error, const reactive::StackTrace& trace)
{
    common::commonPrint().log("Database read-back failed: " + presentation::describeError(error) +
                                  ", " + trace.text(),
                              models::LogLevel::Warning);
}

} // namespace database
