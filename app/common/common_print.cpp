#include "app/common/common_print.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cassert>

namespace common {
namespace {

bool onMainThread(const QCoreApplication* application)
{
    return !application || QThread::currentThread() == application->thread();
}

} // namespace

void CommonPrint::log(const std::string& message, models::LogLevel level)
{
    const std::string text = "[APP] " + message;
    qDebug().noquote() << QString::fromStdString(text);
    models::Log line = models::Log::now(text);
    line.logLevel = level;
    QCoreApplication* application = QCoreApplication::instance();
    if (onMainThread(application)) {
        deliver(line);
        return;
    }
    // The sink belongs to the main thread; read it only there.
    QMetaObject::invokeMethod(
        application, [this, line = std::move(line)] { deliver(line); }, Qt::QueuedConnection);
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
    static CommonPrint instance;
    return instance;
}

} // namespace common
