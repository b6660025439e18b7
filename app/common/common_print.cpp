#include "app/common/common_print.h"

#include "app/common/rotating_log_file.h"
#include "app/models/record/damage_log.h"

#include "reactive/post.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cassert>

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

} // namespace

void CommonPrint::log(const std::string& message, models::LogLevel level)
{
    const std::string text = "[APP] " + message;
    qDebug().noquote() << QString::fromStdString(text);
    writeToFile(std::string(records::toWire(level)) + " " + text);
    models::Log line = models::Log::now(text);
    line.logLevel = level;
    QCoreApplication* application = QCoreApplication::instance();
    if (onMainThread(application)) {
        deliver(line);
        return;
    }
    // The sink belongs to the main thread; read it only there.
    reactive::post(application, [this, line = std::move(line)] { deliver(line); });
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

CommonPrint& commonPrint()
{
    static CommonPrint& instance = []() -> CommonPrint& {
        static CommonPrint logger;
        // The record layer sits below the logger and reports damaged records through it.
        records::setLogSink([](records::LogSeverity severity, std::string_view message) {
            logger.log(std::string(message), levelOf(severity));
        });
        return logger;
    }();
    return instance;
}

} // namespace common
