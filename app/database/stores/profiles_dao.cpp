#include "app/database/stores/profiles_dao.h"

#include "app/database/rows/filter.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/sql/database_codes.h"
#include "app/models/profile/profile_row.h"

#include <algorithm>

namespace database {

namespace {

constexpr const char* kListOrder = "\"order\" ASC NULLS LAST, id ASC";

models::Profile toProfile(const models::ProfileRow& row)
{
    return models::fromRow(row);
}

Query<std::vector<std::int64_t>> ids(std::string sql)
{
    return {std::move(sql), {}, [](const SqlRows& rows) {
                std::vector<std::int64_t> result;
                result.reserve(rows.size());
                for (const SqlRow& row : rows)
                    result.push_back(row.integer("id"));
                return result;
            }};
}

} // namespace

Query<std::vector<models::Profile>> ProfilesDao::all()
{
    return selectMapped<models::ProfileRow, models::Profile>(toProfile, {}, kListOrder);
}

Query<std::vector<std::int64_t>> ProfilesDao::customProfileIds()
{
    return ids("SELECT id FROM profiles WHERE type = 'custom'");
}

Query<std::vector<std::int64_t>> ProfilesDao::allIds()
{
    return ids("SELECT id FROM profiles");
}

Query<std::optional<models::Profile>> ProfilesDao::byId(std::int64_t id)
{
    return selectMapped<models::ProfileRow, models::Profile>(toProfile, columnEquals("id", id))
        .then([](std::vector<models::Profile> profiles) -> std::optional<models::Profile> {
            if (profiles.size() > 1)
                throw DatabaseException(database::codes::kTooManyRows,
                                        "Expected at most one row but got " +
                                            std::to_string(profiles.size()));
            if (profiles.empty())
                return std::nullopt;
            return std::move(profiles.front());
        });
}

void ProfilesDao::insertAll(Connection& connection, const std::vector<models::Profile>& profiles)
{
    std::vector<Companion> companions;
    companions.reserve(profiles.size());
    for (const models::Profile& profile : profiles)
        companions.push_back(Companion::of(models::toRow(profile)));
    upsertRows(connection, companions);
}

void ProfilesDao::replaceAll(Connection& connection, const std::vector<models::Profile>& profiles)
{
    std::vector<Companion> companions;
    std::vector<std::int64_t> kept;
    companions.reserve(profiles.size());
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        companions.push_back(
            Companion::of(models::toRow(profiles[i], static_cast<std::int64_t>(i))));
        kept.push_back(profiles[i].id);
    }
    replaceRows(connection, profilesTable(), companions, columnNotIn("id", kept));
}

void ProfilesDao::upsert(Connection& connection, const models::Profile& profile)
{
    upsertRow(connection, Companion::of(models::toRow(profile)));
}

int ProfilesDao::compare(const models::Profile& a, const models::Profile& b)
{
    if (a.order && b.order && *a.order != *b.order)
        return *a.order < *b.order ? -1 : 1;
    if (a.order.has_value() != b.order.has_value())
        return a.order ? -1 : 1;
    return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

const models::Profile* findProfileById(const std::vector<models::Profile>& profiles,
                                       std::int64_t id)
{
    const auto found =
        std::find_if(profiles.begin(), profiles.end(),
                     [id](const models::Profile& profile) { return profile.id == id; });
    return found == profiles.end() ? nullptr : &*found;
}

} // namespace database
