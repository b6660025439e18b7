#include "app/views/dashboard/cards/memory_snapshot_load.h"

#include "app/core/core_handler_interface.h"
#include "app/core/logged_core_call.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/process_memory_provider.h"
#include "app/providers/runtime_holders.h"

#include "reactive/container.h"

#include <algorithm>
#include <cmath>

namespace views::dashboard {

QCoro::Task<models::MemorySnapshot> loadMemorySnapshot(reactive::Container& container)
{
    const std::int64_t appBytes = container.read(providers::processMemoryReaderProvider)();
    if (container.read(providers::coreStatusProvider) != models::CoreStatus::Connected)
        co_return models::MemorySnapshot::of(appBytes, std::nullopt);
    auto reading = container.read(providers::coreHandlerProvider)->coreMemory();
    models::CoreMemoryStats stats = co_await std::move(reading);
    co_return models::MemorySnapshot::of(appBytes, std::move(stats));
}

QCoro::Task<std::optional<models::MemorySnapshot>>
tryLoadMemorySnapshot(reactive::Container& container, common::CommonPrint* logger,
                      std::function<bool()> stillWanted)
{
    auto loading = core::loggedCoreCall(loadMemorySnapshot(container), logger, "updateMemory error",
                                        std::move(stillWanted));
    co_return co_await std::move(loading);
}

std::int64_t otherCoreMemory(const models::MemorySnapshot& snapshot)
{
    if (!snapshot.coreStats)
        return 0;
    const models::CoreMemoryStats& stats = *snapshot.coreStats;
    return std::max<std::int64_t>(
        0, stats.rss - (stats.heapInuse + stats.heapIdle + stats.stackInuse + stats.runtimeOther));
}

QString memoryShareText(std::int64_t bytes, std::int64_t total)
{
    if (total <= 0)
        return QStringLiteral("0%");
    QString text = QString::number(double(bytes) * 100.0 / double(total), 'f', 1);
    if (text.endsWith(QStringLiteral(".0")))
        text.chop(2);
    return text + u'%';
}

} // namespace views::dashboard
