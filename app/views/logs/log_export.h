#pragma once

#include "app/views/logs/log_list_controller.h"

#include <QCoroTask>
#include <QDate>
#include <QString>

#include <string>

namespace views::logs {

// Each line as the core wrote it, after its time and level ("2026-12-20 10:00:00 [info] …"),
// oldest first, joined by line breaks without a trailing one.
[[nodiscard]] std::string logsExportText(const std::vector<models::LogPtr>& logs);

// "Ombrel_2026-12-20.log" for that day.
[[nodiscard]] std::string logsExportFileName(const QDate& day);

// Writes the export text of the lines to `path`, readable by the owner alone, on a background
// worker; folders are made. Throws std::runtime_error naming the file when it cannot be written.
[[nodiscard]] QCoro::Task<void> writeLogsExport(LogList logs, QString path);

} // namespace views::logs
