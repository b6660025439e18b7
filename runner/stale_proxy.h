#pragma once

#include <QCoroTask>
#include <QString>

namespace runner {

// Puts back the system proxy settings that an earlier run saved before pointing them at its
// core; true when nothing was saved or the saved settings were restored.
QCoro::Task<bool> clearStaleProxy(QString stateFolder);

} // namespace runner
