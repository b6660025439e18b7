#pragma once

#include "helper/src/platform/core_pipe.h"
#include "helper/src/service/hub/core_image.h"
#include "helper/src/service/hub/helper_reply.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace helper {

class CoreFile;
class CoreOutput;
class CoreProcess;
class HelperLog;

// Keeps at most one core: verifies the executable against the built-in digest, starts it
// towards the application's pipe once sure the owner listens there, confines it to the helper's
// lifetime, captures its standard error into the log and ends it on request. Start, stop and
// shutdown hold the slot's lock for the whole operation; lock order is the slot before the log.
class CoreSupervisor final {
public:
    // `ownerSid` is the account whose pipes a core may be started towards.
    CoreSupervisor(CoreImage image, std::string ownerSid, HelperLog& log);
    // Ends a core still managed and waits for the output threads.
    ~CoreSupervisor();

    CoreSupervisor(const CoreSupervisor&) = delete;
    CoreSupervisor& operator=(const CoreSupervisor&) = delete;

    [[nodiscard]] HelperReply handleStart(const std::string& address, const std::string& sessionId);
    [[nodiscard]] HelperReply handleStop(const std::string& sessionId);
    // The service is stopping: end the core, logging a failure to do so.
    void stopOnShutdown();

    // The core at `corePath` opened and checked: in a protected place and, when `check` says
    // so, with the expected digest. Throws with the error text of the first failed step.
    enum class DigestCheck { Skip, Compare };
    [[nodiscard]] CoreFile openCore(const std::filesystem::path& corePath, DigestCheck check) const;

    [[nodiscard]] const CoreImage& image() const noexcept { return m_image; }
    [[nodiscard]] std::optional<std::uint32_t> managedPid() const;

private:
    struct ManagedCore {
        std::unique_ptr<CoreProcess> process;
        // Held for as long as the core may connect.
        CorePipe pipe;
        std::string sessionId;
        // Tells apart two launches for the same session.
        std::uint64_t launch = 0;
    };
    struct OutputThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    // With the slot's lock held: ends the managed core within 1.5 s or throws, leaving it managed.
    void terminateManagedCore();
    void captureOutput(CoreOutput& output, std::uint64_t launch);
    void startOutputThread(std::unique_ptr<CoreOutput> output, std::uint64_t launch);
    void joinFinishedOutputThreads();

    CoreImage m_image;
    std::string m_ownerSid;
    HelperLog& m_log;
    mutable std::mutex m_slotMutex;
    std::optional<ManagedCore> m_core;
    std::uint64_t m_launchCount = 0;
    std::mutex m_threadsMutex;
    std::vector<OutputThread> m_outputThreads;
};

} // namespace helper
