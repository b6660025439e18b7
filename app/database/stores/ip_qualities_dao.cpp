#include "app/database/stores/ip_qualities_dao.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/stored_columns.h"

namespace database {

namespace {

// checked_at within [now - maxAge, now], in whole seconds.
Filter freshAt(const models::DateTime& now, std::chrono::seconds maxAge)
{
    const std::int64_t upper = secondsOf(now);
    return {"\"checked_at\" BETWEEN ? AND ?", {upper - maxAge.count(), upper}};
}

} // namespace

QCoro::Task<std::optional<IpQualityRecord>> IpQualitiesDao::lookup(std::string ip,
                                                                   std::chrono::seconds maxAge)
{
    auto query =
        selectRows<IpQualityRecord>(columnEquals("ip", std::move(ip)) && freshAt(m_now(), maxAge));
    auto task = get(*m_executor, std::move(query));
    std::vector<IpQualityRecord> rows = co_await std::move(task);
    if (rows.empty())
        co_return std::nullopt;
    co_return rows.front();
}

QCoro::Task<void> IpQualitiesDao::save(models::IpQuality quality, models::DateTime checkedAt,
                                       std::chrono::seconds maxAge)
{
    const Filter fresh = freshAt(m_now(), maxAge);
    IpQualityRecord record{quality.ip, std::move(quality), secondsOf(checkedAt)};
    auto task = m_executor->run([fresh, record = std::move(record)](Connection& connection) {
        connection.transaction([&](Connection& c) {
            deleteWhere(c, ipQualitiesTable(), {"NOT (" + fresh.sql + ")", fresh.params});
            upsertRow(c, Companion::of(record));
        });
    });
    co_await std::move(task);
}

} // namespace database
