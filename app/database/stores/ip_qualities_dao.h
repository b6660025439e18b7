#pragma once

#include "app/database/rows/row_records.h"
#include "app/database/sql/connection.h"
#include "app/database/sql/executor.h"
#include "app/models/common/date_time.h"
#include "app/models/ip_quality/ip_quality.h"

#include <chrono>
#include <optional>

namespace database {

// The ip_qualities table: the last report per address, fresh while its check time lies
// between now minus the caller's maximum age and now (both included; a check time after now,
// from a clock set back, is not fresh).
class IpQualitiesDao final {
public:
    using Clock = std::function<models::DateTime()>;

    explicit IpQualitiesDao(Executor& executor, Clock now = models::DateTime::now)
        : m_executor(&executor), m_now(std::move(now))
    {}

    // The fresh report of the address, or none (also for a stored report that cannot be read).
    [[nodiscard]] QCoro::Task<std::optional<IpQualityRecord>> lookup(std::string ip,
                                                                     std::chrono::seconds maxAge);
    // Drops every report that is not fresh, then stores this one, in one transaction.
    [[nodiscard]] QCoro::Task<void> save(models::IpQuality quality, models::DateTime checkedAt,
                                         std::chrono::seconds maxAge);

private:
    Executor* m_executor;
    Clock m_now;
};

} // namespace database
