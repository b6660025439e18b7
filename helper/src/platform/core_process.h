#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace helper {

class CoreFile;

// Creating the core process failed; `osError` holds the system's code when there is one.
class CoreLaunchError final : public std::runtime_error {
public:
    CoreLaunchError(const std::string& text, std::optional<int> osError)
        : std::runtime_error(text), osError(osError)
    {}
    std::optional<int> osError;
};

// Tying the core to the helper's lifetime failed; the core was ended and reaped.
class CoreConfinementError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The read end of the core's standard error, owned by the thread that captures it.
class CoreOutput {
public:
    virtual ~CoreOutput() = default;
    // Up to `size` bytes; 0 once the output has ended (stream closed, or the core has exited and
    // nothing more is buffered). Throws OsError on a read error.
    [[nodiscard]] virtual std::size_t read(char* buffer, std::size_t size) = 0;
    // Waits until the core has exited; where the platform learns of the exit only through the
    // stream, at most 1.5 s.
    virtual void awaitExit() = 0;
};

// A launched core, confined so that it cannot outlive the helper.
class CoreProcess {
public:
    struct Launched {
        std::unique_ptr<CoreProcess> process;
        std::unique_ptr<CoreOutput> output;
    };

    // Starts `corePath` (already open as `file`) with `address` as its only argument, its
    // standard error redirected to the returned output. On Windows the core is left suspended
    // until resume(). Throws CoreLaunchError or CoreConfinementError.
    [[nodiscard]] static Launched
    launch(const CoreFile& file, const std::filesystem::path& corePath, const std::string& address);

    // Releases the handles; on Windows closing the job ends a core that still runs.
    virtual ~CoreProcess() = default;

    [[nodiscard]] virtual std::uint32_t pid() const = 0;
    virtual void resume() = 0;
    // Asks the system to end the core (and, on Linux, its process group). Never fails.
    virtual void terminate() noexcept = 0;
    // The exit code once the core has ended (it is then reaped), nothing while it runs.
    // Throws OsError when the state cannot be read.
    [[nodiscard]] virtual std::optional<std::uint32_t> pollExit() = 0;
};

} // namespace helper
