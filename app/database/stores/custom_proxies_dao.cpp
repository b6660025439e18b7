#include "app/database/stores/custom_proxies_dao.h"

#include "app/common/indexing.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"

namespace database {

namespace {

// An upsert split in two, see Connection::upsertEach.
const std::string kInsertProxyUnlessTaken =
    "INSERT INTO custom_proxies (id, definition, \"order\", empty_options) "
    "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO NOTHING";
const std::string kUpdateTakenProxy = "UPDATE custom_proxies SET definition = ?2, \"order\" = ?3, "
                                      "empty_options = ?4 WHERE id = ?1";

std::string emptyOptionsText(const models::CustomProxy& proxy)
{
    StringSetConverter::Value names;
    for (const models::ProxyField field : proxy.emptyOptions)
        names.insert(std::string(records::toWire(field)));
    return StringSetConverter::toSql(names);
}

// Upserts every proxy with one statement, its values bound where they are: a restore or an
// import writes tens of thousands. keyOf(i) answers the key of the i-th proxy, or none.
template <typename KeyOf>
void upsertProxies(Connection& connection, const std::vector<models::CustomProxy>& proxies,
                   KeyOf keyOf)
{
    std::string definition;
    std::string emptyOptions;
    connection.upsertEach(kInsertProxyUnlessTaken, kUpdateTakenProxy, proxies.size(),
                          [&](RowBinding& values, std::size_t i) {
                              const models::CustomProxy& proxy = proxies[i];
                              definition = JsonMapConverter::toSql(proxy.definition.value);
                              emptyOptions = emptyOptionsText(proxy);
                              values.integer(proxy.id).text(definition);
                              if (const std::string* key = keyOf(i))
                                  values.text(*key);
                              else
                                  values.null();
                              values.text(emptyOptions);
                          });
}

// The largest key among the stored proxies.
std::optional<std::string> lastProxyKey(Connection& connection)
{
    const SqlRows rows = connection.query("SELECT MAX(\"order\") FROM custom_proxies");
    if (rows.empty() || isNull(rows.front().at(0)))
        return std::nullopt;
    return std::get<std::string>(rows.front().at(0));
}

} // namespace

CustomProxyRow customProxyRow(const models::CustomProxy& proxy, std::optional<std::string> order)
{
    StringSetConverter::Value names;
    for (const models::ProxyField field : proxy.emptyOptions)
        names.insert(std::string(records::toWire(field)));
    return {proxy.id, proxy.definition.value, order ? std::move(order) : proxy.order,
            std::move(names)};
}

models::CustomProxy customProxyFromRow(CustomProxyRow row)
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
    return selectMapped<CustomProxyRow, models::CustomProxy>(customProxyFromRow, {},
                                                             "\"order\" ASC NULLS LAST");
}

std::int64_t CustomProxiesDao::addProxy(Connection& connection, const models::CustomProxy& proxy,
                                        std::optional<std::string> order)
{
    return upsertRow(connection, Companion::of(customProxyRow(proxy, std::move(order))));
}

void CustomProxiesDao::deleteProxies(Connection& connection, const std::set<std::int64_t>& ids)
{
    const std::vector<SqlValue> keys(ids.begin(), ids.end());
    connection.transaction(
        [&](Connection& c) { deleteInChunks(c, customProxiesTable(), keys, "id"); });
}

void CustomProxiesDao::appendRows(Connection& connection,
                                  const std::vector<models::CustomProxy>& proxies)
{
    connection.transaction([&](Connection& c) {
        const auto keys = common::indexing.generateNKeysBetween(lastProxyKey(c), std::nullopt,
                                                                static_cast<int>(proxies.size()));
        upsertProxies(c, proxies, [&](std::size_t i) { return &keys[i]; });
    });
}

void CustomProxiesDao::insertAllRows(Connection& connection,
                                     const std::vector<models::CustomProxy>& proxies)
{
    connection.transaction([&](Connection& c) {
        upsertProxies(c, proxies, [&](std::size_t i) {
            const std::optional<std::string>& key = proxies[i].order;
            return key ? &*key : nullptr;
        });
    });
}

void CustomProxiesDao::replaceAllRows(Connection& connection,
                                      const std::vector<models::CustomProxy>& proxies)
{
    const auto keys = common::indexing.generateNKeys(static_cast<int>(proxies.size()));
    connection.transaction([&](Connection& c) {
        c.execute("DELETE FROM custom_proxies");
        upsertProxies(c, proxies, [&](std::size_t i) { return &keys[i]; });
    });
}

} // namespace database
