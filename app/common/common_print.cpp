#include "app/common/common_print.h"

#include "app/common/installation.h"
#include "app/common/rotating_log_file.h"
#include "app/models/record/damage_log.h"

#include "reactive/post.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cassert>
#include <stdexcept>

namespace common {
namespace {

models::LogLevel levelOf(records::LogSeverity severity)
{
    switch (severity) {
    case records::LogSeverity::Debug:
        return models::LogLevel::Debug;
    case records::LogSeverity::Info:
        return models::LogLevel::Info;
    case records::LogSeverity::Warning:
        return models::LogLevel::Warning;
    case records::LogSeverity::Error:
        return models::LogLevel::Error;
    }
    return models::LogLevel::Info;
}

bool onMainThread(const QCoreApplication* application)
{
    return !application || QThread::currentThread() == application->thread();
}

void logToConsole(const std::string& text)
{
    qDebug().noquote() << QString::fromStdString(text);
}

} // namespace

CommonPrint::CommonPrint()
{
    // The record layer sits below the logger and reports damaged records through whichever
    // logger is installed when it reports.
    records::setLogSink([](records::LogSeverity severity, std::string_view message) {
        commonPrint().log(std::string(message), levelOf(severity));
    });
}

void CommonPrint::log(const std::string& message, models::LogLevel level)
{
    const std::string text = "[APP] " + message;
    logToConsole(text);
    writeToFile(std::string(records::toWire(level)) + " " + text);
    models::Log line = models::Log::now(text);
    line.logLevel = level;
    QCoreApplication* application = QCoreApplication::instance();
    if (onMainThread(application)) {
        deliver(line);
        return;
    }
    // The sink belongs to the main thread; read it only there, from the logger installed then,
    // since this one may have ended meanwhile.
    reactive::post(application, [line = std::move(line)] {
        if (const CommonPrint* logger = Installation<CommonPrint>::current())
            logger->deliver(line);
    });
}

void CommonPrint::logDetail(const std::string& message)
{
    writeToFile("detail [APP] " + message);
}

void CommonPrint::setFile(std::shared_ptr<RotatingLogFile> file)
{
    const std::lock_guard lock(m_fileMutex);
    m_file = std::move(file);
}

std::optional<QString> CommonPrint::filePath() const
{
    const std::lock_guard lock(m_fileMutex);
    if (!m_file)
        return std::nullopt;
    return m_file->path();
}

void CommonPrint::writeToFile(std::string_view line) const
{
    std::shared_ptr<RotatingLogFile> file;
    {
        const std::lock_guard lock(m_fileMutex);
        file = m_file;
    }
    if (file)
        file->append(line);
}

void CommonPrint::setSink(Sink sink)
{
    assert(onMainThread(QCoreApplication::instance()));
    m_sink = std::move(sink);
}

void CommonPrint::deliver(const models::Log& log) const
{
    if (m_sink)
        m_sink(log);
}

CommonPrint& LoggerReach::installed() const
{
    if (!m_logger)
        throw std::logic_error("No logger is installed to take a log file or a sink");
    return *m_logger;
}

void LoggerReach::log(const std::string& message, models::LogLevel level) const
{
    if (m_logger)
        m_logger->log(message, level);
    else
        logToConsole("[APP] " + message);
}

void LoggerReach::logDetail(const std::string& message) const
{
    if (m_logger)
        m_logger->logDetail(message);
}

void LoggerReach::setFile(std::shared_ptr<RotatingLogFile> file) const
{
    if (!m_logger && !file)
        return;
    installed().setFile(std::move(file));
}

std::optional<QString> LoggerReach::filePath() const
{
    return m_logger ? m_logger->filePath() : std::nullopt;
}

void LoggerReach::setSink(CommonPrint::Sink sink) const
{
    if (!m_logger && !sink)
        return;
    installed().setSink(std::move(sink));
}

LoggerReach commonPrint()
{
    return LoggerReach(Installation<CommonPrint>::current());
}

} // namespace common
