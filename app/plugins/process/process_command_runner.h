#pragma once

#include "app/plugins/process/command_runner.h"

#include <QProcessEnvironment>

#include <chrono>

namespace plugins {

// Runs programs as child processes with a fixed environment and a time limit.
class ProcessCommandRunner final : public CommandRunner {
public:
    explicit ProcessCommandRunner(
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
        std::chrono::milliseconds timeLimit = std::chrono::seconds(10));

    [[nodiscard]] QCoro::Task<CommandResult> run(QString program, QStringList arguments) override;
    [[nodiscard]] bool isExecutablePresent(const QString& program) const override;

private:
    QProcessEnvironment m_environment;
    std::chrono::milliseconds m_timeLimit;
};

} // namespace plugins
