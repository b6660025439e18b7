#pragma once

#include <QString>

#include <functional>
#include <system_error>

namespace common {

// The steps of a safe replace, in the order they run.
enum class FileStep { Write, SyncFile, Rename, SyncFolder };

// Called before each step of every safe replace with the file or folder the step touches; an
// error fails the step as if the system had refused it.
using FileStepHook = std::function<std::error_code(FileStep step, const QString& path)>;

// A test seam: installs hook for the guard's life, so that a test can fail a chosen step, record
// the order of the steps, or stop the process at one. One guard at a time; the hook runs on
// whichever thread replaces a file.
class ScopedFileStepHook final {
public:
    explicit ScopedFileStepHook(FileStepHook hook);
    ~ScopedFileStepHook();
    ScopedFileStepHook(const ScopedFileStepHook&) = delete;
    ScopedFileStepHook& operator=(const ScopedFileStepHook&) = delete;
};

// What the installed hook answers, or no error without one.
[[nodiscard]] std::error_code beforeFileStep(FileStep step, const QString& path);

} // namespace common
