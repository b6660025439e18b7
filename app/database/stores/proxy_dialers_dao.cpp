#include "app/database/stores/proxy_dialers_dao.h"

#include "app/database/rows/filter.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"

namespace database {

namespace {

std::vector<Companion> companionsOf(const std::vector<models::ProxyDialer>& dialers)
{
    std::vector<Companion> companions;
    companions.reserve(dialers.size());
    for (const models::ProxyDialer& dialer : dialers)
        companions.push_back(Companion::of(dialer));
    return companions;
}

} // namespace

DialerTargets targets(const std::vector<models::ProxyDialer>& dialers)
{
    DialerTargets links;
    for (const models::ProxyDialer& dialer : dialers)
        links[dialer.proxyId] = dialer.target;
    return links;
}

Query<std::vector<models::ProxyDialer>> ProxyDialersDao::byProfileId(std::int64_t profileId)
{
    return selectRows<models::ProxyDialer>(columnEquals("profile_id", profileId));
}

Query<ProfileNames> ProxyDialersDao::profilesByTargets(const std::set<std::string>& targets)
{
    records::Json names = records::Json::array();
    for (const std::string& target : targets)
        names.push_back(target);
    return {"SELECT DISTINCT profile_id, target FROM proxy_dialers "
            "WHERE target IN (SELECT value FROM json_each(?))",
            {names.dump()},
            [](const SqlRows& rows) {
                ProfileNames result;
                for (const SqlRow& row : rows)
                    result[row.integer("profile_id")].insert(row.text("target"));
                return result;
            }};
}

int ProxyDialersDao::renameTarget(Connection& connection, std::int64_t profileId,
                                  const std::string& newTarget, const std::string& oldTarget)
{
    return connection.execute(
        "UPDATE proxy_dialers SET target = ? WHERE profile_id = ? AND target = ?",
        {newTarget, profileId, oldTarget});
}

void ProxyDialersDao::setDialer(Connection& connection, std::int64_t profileId,
                                std::int64_t proxyId, const std::optional<std::string>& target)
{
    if (!target) {
        deleteWhere(connection, proxyDialersTable(),
                    columnEquals("profile_id", profileId) && columnEquals("proxy_id", proxyId));
        return;
    }
    upsertRow(connection, Companion::of(models::ProxyDialer{profileId, proxyId, *target}));
}

void ProxyDialersDao::replaceProfileDialers(Connection& connection, std::int64_t profileId,
                                            const DialerTargets& links)
{
    std::vector<models::ProxyDialer> dialers;
    dialers.reserve(links.size());
    for (const auto& [proxyId, target] : links)
        dialers.push_back({profileId, proxyId, target});
    replaceRows(connection, proxyDialersTable(), companionsOf(dialers),
                columnEquals("profile_id", profileId), PreDelete::Yes);
}

void ProxyDialersDao::insertAllRows(Connection& connection,
                                    const std::vector<models::ProxyDialer>& dialers)
{
    upsertRows(connection, companionsOf(dialers));
}

void ProxyDialersDao::replaceAllRows(Connection& connection,
                                     const std::vector<models::ProxyDialer>& dialers)
{
    replaceRows(connection, proxyDialersTable(), companionsOf(dialers), {}, PreDelete::Yes);
}

} // namespace database
