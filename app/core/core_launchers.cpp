#include "app/core/core_launchers.h"

#include "app/common/common_print.h"
#include "app/core/core_codes.h"
#include "app/core/core_launch_exception.h"
#include "app/core/core_manifest.h"
#include "app/core/direct_core_lease.h"
#include "app/core/helper_client.h"
#include "app/core/helper_exception.h"
#include "app/core/verified_core_file.h"

#include <QProcess>
#include <QStringDecoder>

#include <QCoroProcess>

#include <optional>
#include <utility>

#ifndef _WIN32
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

extern char** environ;
#endif

namespace core {

namespace {

void warn(const std::string& text)
{
    common::commonPrint().log(text, models::LogLevel::Warning);
}

// Each block of the child's standard error is logged as it comes; output is dropped.
void followOutput(QProcess& process)
{
    auto decoder = std::make_shared<QStringDecoder>(QStringDecoder::Utf8);
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &process,
                     [&process] { process.readAllStandardOutput(); });
    QObject::connect(&process, &QProcess::readyReadStandardError, &process, [&process, decoder] {
        const QString text = decoder->decode(process.readAllStandardError());
        if (!text.isEmpty())
            warn(text.toStdString());
    });
}

#ifndef _WIN32
// The child's errno when it could not execute the verified copy, sent through a pipe that a
// successful exec closes. QProcess counts such a child as started, since it did fork.
class ExecFailureReport final {
public:
    ExecFailureReport()
    {
        if (::pipe2(m_fds, O_CLOEXEC) != 0)
            m_fds[0] = m_fds[1] = -1;
    }
    ~ExecFailureReport()
    {
        closeWriter();
        if (m_fds[0] >= 0)
            ::close(m_fds[0]);
    }
    ExecFailureReport(const ExecFailureReport&) = delete;
    ExecFailureReport& operator=(const ExecFailureReport&) = delete;

    [[nodiscard]] int writer() const { return m_fds[1]; }
    // Once the child has forked: the parent's end goes, so the read ends at the child's exec.
    void closeWriter()
    {
        if (m_fds[1] >= 0)
            ::close(std::exchange(m_fds[1], -1));
    }
    // Only after QProcess saw the start, that is after the child executed or exited.
    [[nodiscard]] std::optional<int> failure()
    {
        closeWriter();
        int error = 0;
        ssize_t count = 0;
        do
            count = ::read(m_fds[0], &error, sizeof error);
        while (count < 0 && errno == EINTR);
        if (count == static_cast<ssize_t>(sizeof error))
            return error;
        return std::nullopt;
    }

private:
    int m_fds[2] = {-1, -1};
};

// Replaces the child with the verified in-memory copy; never falls through to the path.
void runDescriptorInChild(QProcess& process, int descriptor, const QString& path,
                          const QString& address, int failureWriter)
{
    auto arguments = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{path.toStdString(), address.toStdString()});
    auto pointers = std::make_shared<std::vector<char*>>();
    for (std::string& argument : *arguments)
        pointers->push_back(argument.data());
    pointers->push_back(nullptr);
    process.setChildProcessModifier([descriptor, arguments, pointers, failureWriter] {
        ::fexecve(descriptor, pointers->data(), environ);
        const int error = errno;
        if (failureWriter >= 0) {
            [[maybe_unused]] const ssize_t sent = ::write(failureWriter, &error, sizeof error);
        }
        ::_exit(127);
    });
}
#endif

} // namespace

DirectCoreLauncher::DirectCoreLauncher(QString executablePath, QString manifestDirectory)
    : m_executablePath(std::move(executablePath)), m_manifestDirectory(std::move(manifestDirectory))
{}

QCoro::Task<std::shared_ptr<CoreProcessLease>> DirectCoreLauncher::launch(std::string address,
                                                                          std::string sessionId)
{
    const auto digest = readManifestCoreSha256(m_manifestDirectory);
    if (!digest)
        throw CoreLaunchException(core::codes::kManifestMissing,
                                  "Core manifest is missing or invalid");
    // Held until the process runs: on Windows the open handle keeps the file unchanged.
    const auto verified =
        std::make_shared<VerifiedCoreFile>(m_executablePath.toStdString(), *digest);
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_executablePath);
    process->setArguments({QString::fromStdString(address)});
#ifndef _WIN32
    ExecFailureReport execFailure;
    runDescriptorInChild(*process, verified->executableDescriptor(), m_executablePath,
                         QString::fromStdString(address), execFailure.writer());
#endif
    followOutput(*process);
    process->start(QIODevice::ReadOnly);
#ifndef _WIN32
    execFailure.closeWriter();
#endif
    auto started = qCoro(process.get()).waitForStarted();
    if (!co_await std::move(started))
        throw CoreLaunchException(core::codes::kProcessLaunchFailed,
                                  "Cannot start the Core: " + process->errorString().toStdString());
#ifndef _WIN32
    if (const std::optional<int> error = execFailure.failure())
        throw CoreLaunchException(core::codes::kProcessLaunchFailed,
                                  std::string("Cannot start the Core: ") + std::strerror(*error));
#endif
    co_return std::make_shared<DirectCoreLease>(std::move(sessionId), std::move(process));
}

HelperLauncher::HelperLauncher(HelperClient& client, HelperCoreLease::ProcessProbe processProbe)
    : m_client(client), m_processProbe(std::move(processProbe))
{}

QCoro::Task<std::shared_ptr<CoreProcessLease>> HelperLauncher::launch(std::string address,
                                                                      std::string sessionId)
{
    std::exception_ptr failure;
    try {
        auto start = m_client.startCore(address, sessionId);
        const HelperStartResponse reply = co_await std::move(start);
        co_return std::make_shared<HelperCoreLease>(reply.sessionId, reply.pid, m_client,
                                                    m_processProbe);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        auto release = m_client.stopCore(sessionId);
        co_await std::move(release);
    } catch (const std::exception& release) {
        warn("Failed to release Helper session " + sessionId +
             " after a start failure: " + release.what());
    }
    std::rethrow_exception(failure);
}

FallbackCoreLauncher::FallbackCoreLauncher(std::shared_ptr<HelperLauncher> helper,
                                           std::shared_ptr<DirectCoreLauncher> direct)
    : m_helper(std::move(helper)), m_direct(std::move(direct))
{}

QCoro::Task<std::shared_ptr<CoreProcessLease>> FallbackCoreLauncher::launch(std::string address,
                                                                            std::string sessionId)
{
    try {
        auto launch = m_helper->launch(address, sessionId);
        co_return co_await std::move(launch);
    } catch (const HelperException& error) {
        if (error.code() != codes::kCoreVerificationFailed.code &&
            error.code() != codes::kProcessLaunchFailed.code)
            throw;
        warn(std::string("Helper could not start the Core (") + error.what() +
             "); falling back to direct Core");
    }
    auto direct = m_direct->launch(address, sessionId);
    co_return co_await std::move(direct);
}

HelperLauncherResolver::HelperLauncherResolver(std::shared_ptr<DirectCoreLauncher> direct,
                                               std::shared_ptr<HelperLauncher> helper,
                                               ReadinessProbe readinessProbe)
    : m_direct(std::move(direct)), m_helper(std::move(helper)),
      m_readinessProbe(std::move(readinessProbe))
{}

QCoro::Task<std::shared_ptr<CoreProcessLauncher>> HelperLauncherResolver::resolve()
{
    auto probe = m_readinessProbe();
    if (co_await std::move(probe) == HelperReadiness::Ready)
        co_return std::make_shared<FallbackCoreLauncher>(m_helper, m_direct);
    // A copy: QCoro's return_value moves from any non-const lvalue it is given, a member too.
    co_return std::shared_ptr<CoreProcessLauncher>(m_direct);
}

} // namespace core
