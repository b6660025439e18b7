#pragma once

#include <QCoroTask>

#include <functional>

namespace settings {

class AppPath;
class Preferences;

// Removes the application's persistent data after a failed start: the preferences, then the
// database file once closeDatabase has run, then the profiles folder. A failure to close the
// database is logged and the clearing goes on; a failure to delete ends it with that error.
QCoro::Task<void> clearAppData(Preferences& preferences, AppPath& paths,
                               std::function<void()> closeDatabase);

} // namespace settings
