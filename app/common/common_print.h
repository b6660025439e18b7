#pragma once

#include "app/models/common/log.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace common {

class RotatingLogFile;

// The application's one logger. Every line goes to the debug console at once, from any
// thread; the sink, once installed, receives each line as a Log on the main thread (lines
// logged on a worker are posted there). Start-up installs the sink that feeds the in-app log
// list when it has finished, so earlier lines reach the console only. Once a log file is
// given (after the data folder's lock is held), every line goes to it as well.
class CommonPrint final {
public:
    using Sink = std::function<void(const models::Log&)>;

    void log(const std::string& message, models::LogLevel level = models::LogLevel::Info);
    // Only to the log file: the detail of a failure (a stack trace) that the user is not shown.
    void logDetail(const std::string& message);

    // From any thread; an empty pointer stops writing to a file.
    void setFile(std::shared_ptr<RotatingLogFile> file);
    // The log file, to be named wherever a failure is shown; none before one is given.
    [[nodiscard]] std::optional<QString> filePath() const;

    // Main thread only; an empty sink removes it.
    void setSink(Sink sink);

private:
    void deliver(const models::Log& log) const;
    void writeToFile(std::string_view line) const;

    Sink m_sink;
    mutable std::mutex m_fileMutex;
    std::shared_ptr<RotatingLogFile> m_file;
};

// The process-wide logger, created on first use.
[[nodiscard]] CommonPrint& commonPrint();

} // namespace common
