#include "app/startup/earlier_runs_sweep.h"

#include "app/database/backup/interrupted_restores.h"
#include "app/settings/app_path.h"
#include "app/settings/temporary_file_sweep.h"

#include <exception>

namespace startup {

EarlierRunsSwept sweepEarlierRunsLeftovers(settings::AppPath& paths, const QDateTime& startedAt)
{
    EarlierRunsSwept swept;
    std::exception_ptr unresolved;
    try {
        swept.restores = database::resolveInterruptedRestores(
            paths.tempDirPath(), paths.dataDirPath(), paths.databasePath());
    } catch (...) {
        unresolved = std::current_exception();
    }
    swept.temporaryFiles = settings::sweepEarlierRuns(paths, startedAt);
    if (unresolved)
        std::rethrow_exception(unresolved);
    return swept;
}

} // namespace startup
