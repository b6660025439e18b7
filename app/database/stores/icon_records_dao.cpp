#include "app/database/stores/icon_records_dao.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"

#include <chrono>

namespace database {

std::int64_t systemMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void IconRecordsDao::recordAccess(Connection& connection, const std::string& url, std::int64_t now)
{
    connection.transaction([&](Connection& c) {
        upsertRow(c, Companion::of(IconRecord{url, now}));
        const std::int64_t count = countRows(iconRecordsTable()).read(c);
        if (count <= kIconRecordLimit)
            return;
        c.execute("DELETE FROM \"icon_records\" WHERE \"url\" IN (SELECT \"url\" FROM "
                  "\"icon_records\" ORDER BY \"last_accessed\", \"url\" LIMIT ?)",
                  {count - kIconRecordLimit});
    });
}

QCoro::Task<void> IconRecordsDao::recordAccess(Executor& executor, std::string url,
                                               MillisecondClock clock)
{
    const std::int64_t now = clock();
    auto task = executor.run([url = std::move(url), now](Connection& connection) {
        recordAccess(connection, url, now);
    });
    co_await std::move(task);
}

QCoro::Task<std::vector<IconRecord>> IconRecordsDao::recent(Executor& executor)
{
    auto task = get(executor, selectRows<IconRecord>({}, "\"last_accessed\" DESC"));
    co_return co_await std::move(task);
}

QCoro::Task<int> IconRecordsDao::deleteByUrl(Executor& executor, std::string url)
{
    auto task = executor.run([url = std::move(url)](Connection& connection) {
        return deleteWhere(connection, iconRecordsTable(), columnEquals("url", url));
    });
    co_return co_await std::move(task);
}

} // namespace database
