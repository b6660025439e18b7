#pragma once

#include "app/plugins/process/command_runner.h"

#include <chrono>

namespace runner {

// Runs a program to its end before run() returns, with plain POSIX calls, so that the task it
// answers is already finished: it serves where no event loop turns any more, such as a handler
// that runs while the process exits. Every run ends within the time limit, or is killed.
class BlockingCommandRunner final : public plugins::CommandRunner {
public:
    explicit BlockingCommandRunner(std::chrono::milliseconds timeLimit = std::chrono::seconds(5));

    [[nodiscard]] QCoro::Task<plugins::CommandResult> run(QString program,
                                                          QStringList arguments) override;
    [[nodiscard]] bool isExecutablePresent(const QString& program) const override;

private:
    std::chrono::milliseconds m_timeLimit;
};

} // namespace runner
