#include "app/core/core_launchers.h"

#include "app/common/common_print.h"
#include "app/core/core_launch_exception.h"
#include "app/core/core_manifest.h"
#include "app/core/direct_core_lease.h"
#include "app/core/helper_client.h"
#include "app/core/helper_exception.h"
#include "app/core/verified_core_file.h"

#include <QProcess>
#include <QStringDecoder>

#include <QCoroProcess>

#ifndef _WIN32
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
// Replaces the child with the verified in-memory copy; never falls through to the path.
void runDescriptorInChild(QProcess& process, int descriptor, const QString& path,
                          const QString& address)
{
    auto arguments = std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{path.toStdString(), address.toStdString()});
    auto pointers = std::make_shared<std::vector<char*>>();
    for (std::string& argument : *arguments)
        pointers->push_back(argument.data());
    pointers->push_back(nullptr);
    process.setChildProcessModifier([descriptor, arguments, pointers] {
        ::fexecve(descriptor, pointers->data(), environ);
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
        throw CoreLaunchException("manifestMissing", "Core manifest is missing or invalid");
    // Held until the process runs: on Windows the open handle keeps the file unchanged.
    const auto verified =
        std::make_shared<VerifiedCoreFile>(m_executablePath.toStdString(), *digest);
    auto process = std::make_unique<QProcess>();
    process->setProgram(m_executablePath);
    process->setArguments({QString::fromStdString(address)});
#ifndef _WIN32
    runDescriptorInChild(*process, verified->executableDescriptor(), m_executablePath,
                         QString::fromStdString(address));
#endif
    followOutput(*process);
    process->start(QIODevice::ReadOnly);
    if (!co_await qCoro(process.get()).waitForStarted())
        throw CoreLaunchException("processLaunchFailed",
                                  "Cannot start the Core: " + process->errorString().toStdString());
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
        if (error.code() != "coreVerificationFailed" && error.code() != "processLaunchFailed")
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
    co_return m_direct;
}

} // namespace core
