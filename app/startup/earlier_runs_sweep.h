#pragma once

#include <QDateTime>

namespace settings {
class AppPath;
}

namespace startup {

struct EarlierRunsSwept {
    int restores = 0;
    int temporaryFiles = 0;
};

// What a start does with what earlier runs left, under the single-instance lock and before
// anything opens the database or reads the data files: first it finishes or undoes the restores
// a kill interrupted, whose work folders hold what that needs, then it sweeps the temporary files
// and work folders. A restore that cannot be resolved stays, with its work folder, for the next
// start; everything else is swept, and then its failure is passed on. Blocks on the file system.
EarlierRunsSwept sweepEarlierRunsLeftovers(settings::AppPath& paths, const QDateTime& startedAt);

} // namespace startup
