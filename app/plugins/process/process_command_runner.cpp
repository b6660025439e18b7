/*
 * Runs a program as a child process and collects its exit state and output, awaiting its start and
 * its end. Running and the presence check share one lookup, so they agree on which executable a
 * name means. A program that is not found, does not start or overruns its time yields the
 * untouched default result, with finished false.
 */
#include "app/plugins/process/process_command_runner.h"

#include <QCoroProcess>
#include <QProcess>
#include <QStandardPaths>

#include <memory>

namespace plugins {
namespace {

QString locate(const QString& program, const QProcessEnvironment& environment)
{
    const QStringList path =
        environment.value(QStringLiteral("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // Qt falls back to the application's own PATH when the list passed is empty.
    return QStandardPaths::findExecutable(program, path);
}

} // namespace

ProcessCommandRunner::ProcessCommandRunner(QProcessEnvironment environment,
                                           std::chrono::milliseconds timeLimit)
    : m_environment(std::move(environment)), m_timeLimit(timeLimit)
{}

QCoro::Task<CommandResult> ProcessCommandRunner::run(QString program, QStringList arguments)
{
    // Copied so that nothing after a suspension reads the runner's members.
    const auto timeLimit = m_timeLimit;
    const QString executable = locate(program, m_environment);
    CommandResult result;
    if (executable.isEmpty())
        co_return result;
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(m_environment);
    process->setProgram(executable);
    process->setArguments(arguments);
    auto coProcess = qCoro(*process);
    if (!co_await coProcess.start(QIODevice::ReadOnly, timeLimit))
        co_return result;
    // The limit applies to the start and to the end separately, so ten seconds can add up to
    // nearly twenty.
    if (!co_await coProcess.waitForFinished(timeLimit)) {
        process->kill();
        // Waits for the killed child to end before the QProcess is destroyed.
        process->waitForFinished();
        co_return result;
    }
    // A crash leaves finished false, though the output is still handed over.
    result.finished = process->exitStatus() == QProcess::NormalExit;
    result.exitCode = process->exitCode();
    result.standardOutput = process->readAllStandardOutput();
    result.standardError = process->readAllStandardError();
    co_return result;
}

bool ProcessCommandRunner::isExecutablePresent(const QString& program) const
{
    return !locate(program, m_environment).isEmpty();
}

} // namespace plugins
