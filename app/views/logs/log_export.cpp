#include "app/views/logs/log_export.h"

#include "app/common/safe_file_write.h"
#include "app/models/record/wire_enum.h"

#include "reactive/run_in_background.h"

namespace views::logs {

std::string logsExportText(const std::vector<models::LogPtr>& logs)
{
    std::string text;
    bool first = true;
    for (const models::LogPtr& log : logs) {
        if (!first)
            text += '\n';
        first = false;
        text += log->dateTime + " [";
        text += records::toWire(log->logLevel);
        text += "] " + log->payload;
    }
    return text;
}

std::string logsExportFileName(const QDate& day)
{
    return "Ombrel_" + day.toString(Qt::ISODate).toStdString() + ".log";
}

QCoro::Task<void> writeLogsExport(LogList logs, QString path)
{
    co_await reactive::runInBackground(
        [path](const LogList& lines) {
            common::writeFileSafely(path, QByteArray::fromStdString(logsExportText(*lines)),
                                    common::FileAccess::OwnerOnly);
        },
        std::move(logs));
}

} // namespace views::logs
