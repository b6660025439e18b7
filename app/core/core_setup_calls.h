#pragma once

#include <QString>

#include <QCoroTask>

#include <cstdint>

namespace core {

class CoreHandlerInterface;

// Makes the data folder ready (prepareCoreHome) and then sends core.init for it; nothing is
// sent when the folder cannot be made ready.
QCoro::Task<void> initializeCore(CoreHandlerInterface& handler, QString homeDir,
                                 QString assetDataDir, std::int64_t version);

} // namespace core
