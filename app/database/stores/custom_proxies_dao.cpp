#include "app/database/stores/custom_proxies_dao.h"

#include "app/common/indexing.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"

namespace database {

RawCustomProxy toRaw(const models::CustomProxy& proxy, std::optional<std::string> order)
{
    StringSetConverter::Value names;
    for (const models::ProxyField field : proxy.emptyOptions)
        names.insert(std::string(records::toWire(field)));
    return {proxy.id, proxy.definition.value, order ? std::move(order) : proxy.order,
            std::move(names)};
}

models::CustomProxy fromRaw(RawCustomProxy row)
{
    models::CustomProxy proxy;
    proxy.id = row.id;
    proxy.definition = records::JsonValue{std::move(row.definition)};
    proxy.order = std::move(row.order);
    if (row.emptyOptions)
        proxy.emptyOptions = models::emptyOptionsFromNames(
            std::vector<std::string>(row.emptyOptions->begin(), row.emptyOptions->end()));
    return proxy;
}

Query<std::vector<models::CustomProxy>> CustomProxiesDao::all()
{
    return selectMapped<RawCustomProxy, models::CustomProxy>(fromRaw, {},
                                                             "\"order\" ASC NULLS LAST");
}

std::int64_t CustomProxiesDao::addProxy(Connection& connection, const models::CustomProxy& proxy,
                                        std::optional<std::string> order)
{
    return upsertRow(connection, Companion::of(toRaw(proxy, std::move(order))));
}

void CustomProxiesDao::deleteProxies(Connection& connection, const std::set<std::int64_t>& ids)
{
    const std::vector<SqlValue> keys(ids.begin(), ids.end());
    connection.transaction(
        [&](Connection& c) { deleteInChunks(c, customProxiesTable(), keys, "id"); });
}

void CustomProxiesDao::insertAllRows(Connection& connection,
                                     const std::vector<models::CustomProxy>& proxies)
{
    std::vector<Companion> companions;
    companions.reserve(proxies.size());
    for (const models::CustomProxy& proxy : proxies)
        companions.push_back(Companion::of(toRaw(proxy)));
    upsertRows(connection, companions);
}

void CustomProxiesDao::replaceAllRows(Connection& connection,
                                      const std::vector<models::CustomProxy>& proxies)
{
    const auto keys = common::indexing.generateNKeys(static_cast<int>(proxies.size()));
    std::vector<Companion> companions;
    companions.reserve(proxies.size());
    for (std::size_t i = 0; i < proxies.size(); ++i)
        companions.push_back(Companion::of(toRaw(proxies[i], keys[i])));
    replaceRows(connection, customProxiesTable(), companions, {}, PreDelete::Yes);
}

} // namespace database
