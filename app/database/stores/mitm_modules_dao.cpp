#include "app/database/stores/mitm_modules_dao.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/stored_columns.h"

namespace database {

namespace {

std::vector<Companion> companionsOf(const std::vector<models::MitmModule>& modules)
{
    std::vector<Companion> companions;
    companions.reserve(modules.size());
    for (const models::MitmModule& module : modules)
        companions.push_back(mitmModuleCompanion(module));
    return companions;
}

} // namespace

models::MitmModule mitmModuleFromRow(const MitmModuleRow& row)
{
    return {row.id,
            row.name,
            row.description,
            row.url,
            row.enabled,
            row.order,
            row.arguments,
            row.resources,
            row.system,
            row.scripts,
            dateTimeOfSeconds(row.lastUpdateTime)};
}

Companion mitmModuleCompanion(const models::MitmModule& module, std::optional<std::int64_t> order)
{
    return Companion::of(MitmModuleRow{module.id, module.name, module.description, module.url,
                                       module.enabled, order ? order : module.order,
                                       module.arguments, module.resources, module.system,
                                       module.scripts, secondsOf(module.lastUpdateTime)});
}

Query<std::vector<models::MitmModule>> MitmModulesDao::all()
{
    return selectMapped<MitmModuleRow, models::MitmModule>(mitmModuleFromRow, {}, kPositionOrder);
}

void MitmModulesDao::insertAllRows(Connection& connection,
                                   const std::vector<models::MitmModule>& modules)
{
    upsertRows(connection, companionsOf(modules));
}

void MitmModulesDao::replaceAllRows(Connection& connection,
                                    const std::vector<models::MitmModule>& modules)
{
    std::vector<std::int64_t> ids;
    ids.reserve(modules.size());
    for (const models::MitmModule& module : modules)
        ids.push_back(module.id);
    replaceRows(connection, mitmModulesTable(), companionsOf(modules), columnNotIn("id", ids));
}

} // namespace database
