#pragma once

#include <QCoroTask>
#include <QString>

namespace runner {

// Puts back the system proxy settings that an earlier run saved before pointing them at its
// core; true when nothing was saved or the saved settings were restored.
QCoro::Task<bool> clearStaleProxy(QString stateFolder);

// The same, finished before it returns and without the event loop, for the moments when the
// process is about to end whatever it is doing: logout, or an exit from under the event loop.
// Failures are written on standard error, since the logger may be gone by then.
bool restoreSystemProxyNow(const QString& stateFolder);

} // namespace runner
