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

// The application's one logger, owned by the composition root and installed for its life
// (common::Installation); callers reach it through commonPrint(). Every line goes to the debug
// console at once, from any thread; the sink, once installed, receives each line as a Log on
// the main thread (lines logged on a worker are posted there, and reach the logger installed
// when they arrive). Start-up installs the sink that feeds the in-app log list when it has
// finished, so earlier lines reach the console only. Once a log file is given (after the data
// folder's lock is held), every line goes to it as well. Making one routes the damage reports
// of the record layer to the installed logger.
class CommonPrint final {
public:
    using Sink = std::function<void(const models::Log&)>;

    CommonPrint();
    CommonPrint(const CommonPrint&) = delete;
    CommonPrint& operator=(const CommonPrint&) = delete;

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

// The installed logger as its callers reach it. With none installed (before the composition
// root is built, after it ended, in a test that installs none) a line reaches the console only,
// there is no file, and giving a file or a sink (other than none) is a programming error
// (std::logic_error).
class LoggerReach final {
public:
    void log(const std::string& message, models::LogLevel level = models::LogLevel::Info) const;
    void logDetail(const std::string& message) const;
    void setFile(std::shared_ptr<RotatingLogFile> file) const;
    [[nodiscard]] std::optional<QString> filePath() const;
    void setSink(CommonPrint::Sink sink) const;

private:
    friend LoggerReach commonPrint();
    explicit LoggerReach(CommonPrint* logger) : m_logger(logger) {}
    [[nodiscard]] CommonPrint& installed() const;

    CommonPrint* m_logger;
};

// The logger installed now, from any thread.
[[nodiscard]] LoggerReach commonPrint();

} // namespace common
