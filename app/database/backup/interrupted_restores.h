#pragma once

#include <QString>

namespace database {

// Finishes or undoes the restores a kill interrupted. Each work folder in tempDir that still
// holds a restore journal keeps its placed data files when the database committed the
// journal's mark, and gets the data folder's saved files back when it did not; then its journal
// goes, and once every journal has, the marks go too. Runs at start-up under the single-instance
// lock, before anything opens the database or reads the data files, and before the temporary
// sweep removes the work folders. A journal that cannot be resolved throws and stays, with its
// work folder, for the next start. Answers how many restores it resolved.
int resolveInterruptedRestores(const QString& tempDir, const QString& dataDir,
                               const QString& databasePath);

} // namespace database
