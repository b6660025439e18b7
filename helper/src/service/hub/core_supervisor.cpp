#include "helper/src/service/hub/core_supervisor.h"

#include "helper/include/helper_wire.h"
#include "helper/src/platform/core_file.h"
#include "helper/src/platform/core_pipe.h"
#include "helper/src/platform/core_process.h"
#include "helper/src/platform/os_error.h"
#include "helper/src/service/hub/core_address.h"
#include "helper/src/service/hub/core_digest.h"
#include "helper/src/service/hub/core_output_lines.h"
#include "helper/src/service/hub/helper_log.h"

#include <array>
#include <chrono>
#include <system_error>

namespace helper {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kExitWait = std::chrono::milliseconds(1500);
constexpr auto kExitPollInterval = std::chrono::milliseconds(20);

// Polls until the core has ended or 1.5 s have passed; true when it ended (and was reaped).
bool awaitEnd(CoreProcess& process)
{
    const auto deadline = Clock::now() + kExitWait;
    for (;;) {
        if (process.pollExit())
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kExitPollInterval);
    }
}

HelperReply invalidRequest(std::string_view message)
{
    return errorReply(400, helper_wire::kCodeInvalidRequest, message);
}

} // namespace

CoreSupervisor::CoreSupervisor(CoreImage image, std::string ownerSid, HelperLog& log)
    : m_image(std::move(image)), m_ownerSid(std::move(ownerSid)), m_log(log)
{}

CoreSupervisor::~CoreSupervisor()
{
    {
        const std::lock_guard lock(m_slotMutex);
        try {
            terminateManagedCore();
        } catch (const std::exception&) {
            // The core's confinement ends it with the helper.
        }
    }
    const std::lock_guard lock(m_threadsMutex);
    for (auto& output : m_outputThreads)
        output.thread.join();
}

CoreFile CoreSupervisor::openCore(const std::filesystem::path& corePath, DigestCheck check) const
{
    auto file = CoreFile::open(corePath);
    file.ensureProtected(corePath);
    if (check == DigestCheck::Compare && sha256Hex(file) != m_image.expectedSha256)
        throw std::runtime_error("Core executable SHA256 mismatch");
    return file;
}

HelperReply CoreSupervisor::handleStart(const std::string& address, const std::string& sessionId)
{
    if (!isValidCoreAddress(address))
        return invalidRequest("invalid Core address");
    if (!isValidSessionId(sessionId))
        return invalidRequest("invalid Core session ID");
    std::optional<CorePipe> pipe;
    try {
        pipe.emplace(CorePipe::ofOwner(address, m_ownerSid));
    } catch (const std::exception& error) {
        m_log.push(std::string("Helper refused a Core pipe: ") + error.what());
        return invalidRequest(error.what());
    }

    const std::lock_guard lock(m_slotMutex);
    try {
        terminateManagedCore();
    } catch (const std::exception& error) {
        m_log.push(std::string("Helper could not release the managed Core: ") + error.what());
        return errorReply(500, helper_wire::kCodeCoreStopFailed, error.what());
    }
    joinFinishedOutputThreads();

    std::filesystem::path corePath;
    std::optional<CoreFile> file;
    try {
        corePath = m_image.corePath();
        file.emplace(openCore(corePath, DigestCheck::Compare));
    } catch (const std::exception& error) {
        return errorReply(409, helper_wire::kCodeCoreVerificationFailed, error.what());
    }

    CoreProcess::Launched launched;
    try {
        launched = CoreProcess::launch(*file, corePath, pipe->target());
    } catch (const CoreLaunchError& error) {
        m_log.push(error.what());
        return errorReply(500, helper_wire::kCodeProcessLaunchFailed, error.what(), error.osError);
    } catch (const CoreConfinementError& error) {
        m_log.push(std::string("Helper could not confine the Core: ") + error.what());
        return errorReply(500, helper_wire::kCodeInternalError,
                          std::string("Core confinement failed: ") + error.what());
    }

    const std::uint64_t launch = ++m_launchCount;
    try {
        startOutputThread(std::move(launched.output), launch);
    } catch (const std::system_error& error) {
        // A core nobody watches must not run on: end it before answering.
        launched.process->terminate();
        awaitEnd(*launched.process);
        return errorReply(500, helper_wire::kCodeInternalError,
                          std::string("Core start task failed: ") + error.what());
    }
    launched.process->resume();
    const std::uint32_t pid = launched.process->pid();
    m_core = ManagedCore{std::move(launched.process), std::move(*pipe), sessionId, launch};
    return startReply(sessionId, pid);
}

HelperReply CoreSupervisor::handleStop(const std::string& sessionId)
{
    if (!isValidSessionId(sessionId))
        return invalidRequest("invalid Core session ID");

    const std::lock_guard lock(m_slotMutex);
    if (!m_core)
        return stopReply(200, sessionId, false, helper_wire::kReasonNotRunning);
    if (m_core->sessionId != sessionId)
        return stopReply(409, sessionId, false, helper_wire::kReasonSessionMismatch);
    try {
        terminateManagedCore();
    } catch (const std::exception& error) {
        m_log.push(std::string("Helper could not stop the managed Core: ") + error.what());
        return errorReply(500, helper_wire::kCodeCoreStopFailed, error.what());
    }
    return stopReply(200, sessionId, true, std::nullopt);
}

void CoreSupervisor::stopOnShutdown()
{
    const std::lock_guard lock(m_slotMutex);
    try {
        terminateManagedCore();
    } catch (const std::exception& error) {
        m_log.push(std::string("Helper could not stop the managed Core on shutdown: ") +
                   error.what());
    }
}

std::optional<std::uint32_t> CoreSupervisor::managedPid() const
{
    const std::lock_guard lock(m_slotMutex);
    if (!m_core)
        return std::nullopt;
    return m_core->process->pid();
}

void CoreSupervisor::terminateManagedCore()
{
    if (!m_core)
        return;
    m_core->process->terminate();
    if (!awaitEnd(*m_core->process))
        throw std::runtime_error("Core did not exit after termination");
    m_core.reset();
}

void CoreSupervisor::startOutputThread(std::unique_ptr<CoreOutput> output, std::uint64_t launch)
{
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, launch, finished, output = std::move(output)] {
        captureOutput(*output, launch);
        finished->store(true);
    });
    const std::lock_guard lock(m_threadsMutex);
    m_outputThreads.push_back({std::move(thread), std::move(finished)});
}

void CoreSupervisor::joinFinishedOutputThreads()
{
    const std::lock_guard lock(m_threadsMutex);
    std::erase_if(m_outputThreads, [](OutputThread& output) {
        if (!output.finished->load())
            return false;
        output.thread.join();
        return true;
    });
}

void CoreSupervisor::captureOutput(CoreOutput& output, std::uint64_t launch)
{
    CoreOutputLines lines([this](std::string line) { m_log.push(std::move(line)); });
    std::array<char, 8192> buffer;
    try {
        while (const std::size_t count = output.read(buffer.data(), buffer.size()))
            lines.feed({buffer.data(), count});
    } catch (const OsError&) {
        // A read error ends the capture like the end of the stream.
    }
    lines.finish();

    output.awaitExit();
    const auto deadline = Clock::now() + kExitWait;
    for (;;) {
        {
            const std::lock_guard lock(m_slotMutex);
            if (!m_core || m_core->launch != launch)
                return;
            std::optional<std::uint32_t> exitCode;
            try {
                exitCode = m_core->process->pollExit();
            } catch (const OsError&) {
                return;
            }
            if (exitCode) {
                m_log.push("Core exited on its own: " + exitCodeText(*exitCode));
                m_core.reset();
                return;
            }
        }
        if (Clock::now() >= deadline)
            return;
        std::this_thread::sleep_for(kExitPollInterval);
    }
}

} // namespace helper
