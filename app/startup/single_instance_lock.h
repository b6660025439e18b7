#pragma once

#include "app/startup/lock_file.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace startup {

// One running instance per data folder: the first process to lock "Pelaxon.lock" there keeps
// the lock until it ends, when the system frees it, after a crash too. The file's content never
// changes, and a file left behind by a process that ended blocks nothing: the lock counts, not
// the file. Main thread only.
class SingleInstanceLock final {
public:
    static constexpr const char* kFileName = "Pelaxon.lock";

    // dataFolder yields the folder the lock guards; it is created when missing.
    explicit SingleInstanceLock(std::function<QString()> dataFolder);

    // True when this process holds the lock, at once on every call after the first success;
    // false when another process holds it. Any other failure throws DataFolderException. Locking
    // never waits, so a second call always finds the first one finished.
    QCoro::Task<bool> acquire();

    [[nodiscard]] bool isHeld() const { return m_held.has_value(); }

private:
    std::function<QString()> m_dataFolder;
    std::optional<HeldLockFile> m_held;
};

} // namespace startup
