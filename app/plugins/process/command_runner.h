#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

namespace plugins {

struct CommandResult {
    // False when the program could not be started or did not end in time.
    bool finished = false;
    int exitCode = -1;
    QByteArray standardOutput;
    QByteArray standardError;

    [[nodiscard]] bool succeeded() const { return finished && exitCode == 0; }
};

// Runs one program with an argument list, never through a shell, so that no argument is ever
// read as shell syntax.
class CommandRunner {
public:
    virtual ~CommandRunner();

    [[nodiscard]] virtual QCoro::Task<CommandResult> run(QString program,
                                                         QStringList arguments) = 0;
    [[nodiscard]] virtual bool isExecutablePresent(const QString& program) const = 0;
};

} // namespace plugins
