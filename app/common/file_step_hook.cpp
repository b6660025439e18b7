/*
 * Keeps one process-wide hook behind a mutex: the guard's constructor stores it, its destructor
 * clears it, and beforeFileStep asks it.
 */
#include "app/common/file_step_hook.h"

#include <mutex>

namespace common {
namespace {

struct InstalledHook {
    std::mutex mutex;
    FileStepHook hook;
};

InstalledHook& installed()
{
    static InstalledHook instance;
    return instance;
}

} // namespace

ScopedFileStepHook::ScopedFileStepHook(FileStepHook hook)
{
    const std::lock_guard lock(installed().mutex);
    installed().hook = std::move(hook);
}

ScopedFileStepHook::~ScopedFileStepHook()
{
    const std::lock_guard lock(installed().mutex);
    installed().hook = nullptr;
}

std::error_code beforeFileStep(FileStep step, const QString& path)
{
    // Copied under the lock but called outside it, so a hook that itself reaches beforeFileStep
    // does not deadlock.
    FileStepHook hook;
    {
        const std::lock_guard lock(installed().mutex);
        hook = installed().hook;
    }
    return hook ? hook(step, path) : std::error_code();
}

} // namespace common
