#pragma once

#include "app/database/holders/write_failure.h"

namespace presentation {

class Dialogs;

// The reporter the application gives the database stores: logs the failed optimistic write as
// the database does, then shows the error banner "Failed to save the change; it has been
// rolled back" in the dialogs' language, or for a full disk the sentence saying so. `dialogs`
// outlives every store that holds the reporter.
[[nodiscard]] database::WriteFailureReporter writeFailureBanner(Dialogs& dialogs);

} // namespace presentation
