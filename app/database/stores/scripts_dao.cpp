#include "app/database/stores/scripts_dao.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/stored_columns.h"

namespace database {

models::Script scriptFromRow(const ScriptRow& row)
{
    return {row.id, row.label, dateTimeOfSeconds(row.lastUpdateTime), row.url, row.order};
}

Companion scriptCompanion(const models::Script& script, std::optional<std::int64_t> order)
{
    return Companion::of(ScriptRow{script.id, script.label, secondsOf(script.lastUpdateTime),
                                   script.url, order ? order : script.order});
}

Query<std::vector<models::Script>> ScriptsDao::all()
{
    return selectMapped<ScriptRow, models::Script>(scriptFromRow, {}, kPositionOrder);
}

Query<std::optional<models::Script>> ScriptsDao::byId(std::int64_t id)
{
    return selectMapped<ScriptRow, models::Script>(scriptFromRow, columnEquals("id", id))
        .then([](std::vector<models::Script> found) {
            return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
        });
}

Query<std::vector<std::int64_t>> ScriptsDao::ids()
{
    return {"SELECT \"id\" FROM \"scripts\"", {}, [](const SqlRows& rows) {
                std::vector<std::int64_t> ids;
                ids.reserve(rows.size());
                for (const SqlRow& row : rows)
                    ids.push_back(row.integer("id"));
                return ids;
            }};
}

namespace {

std::vector<Companion> companionsOf(const std::vector<models::Script>& scripts)
{
    std::vector<Companion> companions;
    companions.reserve(scripts.size());
    for (const models::Script& script : scripts)
        companions.push_back(scriptCompanion(script));
    return companions;
}

std::vector<std::int64_t> idsOf(const std::vector<models::Script>& scripts)
{
    std::vector<std::int64_t> ids;
    ids.reserve(scripts.size());
    for (const models::Script& script : scripts)
        ids.push_back(script.id);
    return ids;
}

} // namespace

void ScriptsDao::insertAllRows(Connection& connection, const std::vector<models::Script>& scripts)
{
    upsertRows(connection, companionsOf(scripts));
}

void ScriptsDao::replaceAllRows(Connection& connection, const std::vector<models::Script>& scripts)
{
    replaceRows(connection, scriptsTable(), companionsOf(scripts),
                columnNotIn("id", idsOf(scripts)));
}

} // namespace database
