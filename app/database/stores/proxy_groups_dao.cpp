/*
 * Maps proxy groups to rows of the proxy_groups table and back. Reads are returned as Query
 * objects that pair SQL with a row mapper, while writes act at once on the connection they are
 * given. Whole-group writes build their row through proxyGroupCompanion, which insists on a
 * profile id; renameProvider instead edits single columns. The replace, delete and insert-all
 * methods open a transaction themselves, whereas addGroup, updateAll and renameProvider open none
 * here, so a caller that needs them to succeed or fail together supplies one.
 */
#include "app/database/stores/proxy_groups_dao.h"

#include "app/common/indexing.h"
#include "app/database/rows/column_converters.h"
#include "app/database/rows/filter.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/sql/database_codes.h"
#include "app/database/stores/unreadable_rows.h"

#include <algorithm>
#include <map>

namespace database {

namespace {

using models::ProxyGroup;

// The column name is quoted because ORDER is an SQL keyword. NULLS LAST states the place of
// keyless groups instead of leaving it to the database's default.
constexpr const char* kOrdered = "\"order\" ASC NULLS LAST";

// The largest key among the profile's groups.
std::optional<std::string> lastKey(Connection& connection, std::int64_t profileId)
{
    const SqlRows rows = connection.query(
        "SELECT MAX(\"order\") FROM proxy_groups WHERE profile_id = ?", {profileId});
    // MAX skips nulls and still returns one row when nothing matches, so a profile with no groups,
    // or only keyless ones, shows up as a null value and not as an empty result.
    if (rows.empty() || isNull(rows.front().at(0)))
        return std::nullopt;
    return std::get<std::string>(rows.front().at(0));
}

std::vector<std::string> renamedEntries(std::vector<std::string> names, const std::string& newName,
                                        const std::string& oldName)
{
    // Replaces every occurrence and keeps the positions, so the order of the providers stays the
    // same.
    std::replace(names.begin(), names.end(), oldName, newName);
    return names;
}

// The definition with the old provider key of "use-position" renamed in place, or none when it
// has no such key.
std::optional<std::string> renamedPositions(const std::string& definition,
                                            const std::string& newName, const std::string& oldName)
{
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object; such a definition is left as it is.
    records::Json options = records::Json::parse(definition, nullptr, false);
    if (!options.is_object())
        return std::nullopt;
    const auto positions = options.find("use-position");
    if (positions == options.end() || !positions->is_object() || !positions->contains(oldName))
        return std::nullopt;
    // A key cannot be changed in place, so the object is rebuilt: a = 1, b = 2 with a renamed to c
    // becomes c = 1, b = 2. If the new name is already a key, both land on one entry and the one
    // visited later wins.
    records::Json renamed = records::Json::object();
    for (const auto& [key, value] : positions->items())
        renamed[key == oldName ? newName : key] = value;
    *positions = std::move(renamed);
    return options.dump();
}

// Decodes a row the way byProfileId does and drops the result, so that only a failure to read it
// matters.
void readGroup(const SqlRow& row)
{
    static_cast<void>(models::fromRow(readRow<models::ProxyGroupRow>(row)));
}

} // namespace

Companion proxyGroupCompanion(const ProxyGroup& group, std::optional<std::int64_t> profileId,
                              std::optional<std::string> order)
{
    // Checked before the row is built, so a group without an owner never reaches a statement.
    if (!group.profileId && !profileId)
        throw DatabaseException(database::codes::kInvalidData,
                                "Proxy group " + group.name + " belongs to no profile");
    return Companion::of(models::toRow(group, profileId, std::move(order)));
}

Query<std::vector<ProxyGroup>> ProxyGroupsDao::byProfileId(std::int64_t profileId)
{
    return selectMapped<models::ProxyGroupRow, ProxyGroup>(
        [](const models::ProxyGroupRow& row) { return models::fromRow(row); },
        columnEquals("profile_id", profileId), kOrdered);
}

Query<std::vector<std::string>> ProxyGroupsDao::groupNames(std::optional<std::int64_t> except)
{
    // Shared by both queries below, which differ only in their condition. DISTINCT is needed
    // because several profiles may use the same group name.
    const auto names = [](const SqlRows& rows) {
        std::vector<std::string> result;
        result.reserve(rows.size());
        for (const SqlRow& row : rows)
            result.push_back(row.text("name"));
        return result;
    };
    if (!except)
        return {"SELECT DISTINCT name FROM proxy_groups", {}, names};
    return {"SELECT DISTINCT name FROM proxy_groups WHERE NOT (profile_id = ?)", {*except}, names};
}

Query<std::int64_t> ProxyGroupsDao::countByProfileId(std::int64_t profileId)
{
    return countRows(proxyGroupsTable(), columnEquals("profile_id", profileId));
}

Query<std::set<std::int64_t>> ProxyGroupsDao::profilesUsingProvider(const std::string& name)
{
    // The use column holds an encoded list, so names are compared after decoding. Matching the raw
    // text could take "hk" for a part of "hk-2".
    return {"SELECT profile_id, use FROM proxy_groups WHERE use IS NOT NULL",
            {},
            [name](const SqlRows& rows) {
                // A set, so a profile with several matching groups is reported once.
                std::set<std::int64_t> ids;
                for (const SqlRow& row : rows) {
                    const auto use = StringListConverter::fromSql(row.text("use"));
                    if (std::find(use.begin(), use.end(), name) != use.end())
                        ids.insert(row.integer("profile_id"));
                }
                return ids;
            }};
}

// Passing no order keeps the key the group carries, as put and duplicate in ProxyGroups rely on;
// passing one stores that key instead.
std::int64_t ProxyGroupsDao::addGroup(Connection& connection, std::int64_t profileId,
                                      std::optional<std::string> order, const ProxyGroup& group)
{
    return upsertRow(connection, proxyGroupCompanion(group, profileId, std::move(order)));
}

void ProxyGroupsDao::updateAll(Connection& connection, const std::vector<ProxyGroup>& groups,
                               const std::function<ProxyGroup(const ProxyGroup&)>& transform)
{
    for (const ProxyGroup& group : groups) {
        const ProxyGroup next = transform(group);
        if (next == group)
            continue;
        // The row is found by the id from before the transform. No profile id is supplied here, so
        // the transformed group must still carry its own or the call throws.
        updateWhere(connection, proxyGroupCompanion(next), columnEquals("id", group.id));
    }
}

void ProxyGroupsDao::renameProvider(Connection& connection,
                                    const std::set<std::int64_t>& profileIds,
                                    const std::string& newName, const std::string& oldName)
{
    // Without profiles there is nothing to rename, and no condition is built over an empty list of
    // ids.
    if (profileIds.empty())
        return;
    const Filter profiles =
        columnIn("profile_id", std::vector<std::int64_t>(profileIds.begin(), profileIds.end()));
    // Only the condition's text is joined into the statement; the profile ids themselves are bound
    // as parameters.
    const SqlRows rows = connection.query("SELECT id, use, definition FROM proxy_groups WHERE " +
                                              profiles.sql + " AND use IS NOT NULL",
                                          profiles.params);
    for (const SqlRow& row : rows) {
        const auto use = StringListConverter::fromSql(row.text("use"));
        // The use list decides whether a row is touched at all; the definition is looked at only
        // for groups that list the provider.
        if (std::find(use.begin(), use.end(), oldName) == use.end())
            continue;
        const std::string renamedUse =
            StringListConverter::toSql(renamedEntries(use, newName, oldName));
        // When the definition also names the provider, both columns change in one statement, so
        // the row never holds the new name in one and the old name in the other.
        if (const auto definition = renamedPositions(row.text("definition"), newName, oldName))
            connection.execute("UPDATE proxy_groups SET use = ?, definition = ? WHERE id = ?",
                               {renamedUse, *definition, row.integer("id")});
        else
            connection.execute("UPDATE proxy_groups SET use = ? WHERE id = ?",
                               {renamedUse, row.integer("id")});
    }
}

void ProxyGroupsDao::replaceProfileGroups(Connection& connection, std::int64_t profileId,
                                          const std::vector<ProxyGroup>& groups)
{
    std::vector<Companion> companions;
    companions.reserve(groups.size());
    // The profile id only fills a gap, so groups must carry this profile's id or none; one
    // carrying another id would be stored under that other profile.
    for (const ProxyGroup& group : groups)
        companions.push_back(proxyGroupCompanion(group, profileId));
    const Filter ofProfile = columnEquals("profile_id", profileId);
    connection.transaction([&](Connection& c) {
        // Has to come before the replacement, which deletes the very rows it looks for.
        reportUnreadableRowsDeleted(c, "proxy_groups", ofProfile, readGroup);
        replaceRows(c, proxyGroupsTable(), companions, ofProfile, PreDelete::Yes);
    });
}

void ProxyGroupsDao::deleteGroups(Connection& connection, const std::set<std::int64_t>& ids)
{
    const std::vector<SqlValue> keys(ids.begin(), ids.end());
    // A large set of ids is deleted by several statements, and the transaction makes them take
    // effect together.
    connection.transaction(
        [&](Connection& c) { deleteInChunks(c, proxyGroupsTable(), keys, "id"); });
}

void ProxyGroupsDao::insertAllRows(Connection& connection, const std::vector<ProxyGroup>& groups)
{
    // Merged groups go after the last key of their profile, so no two share a key.
    std::map<std::int64_t, std::vector<const ProxyGroup*>> profiles;
    // All groups are checked before the transaction opens, so one without a profile stops the call
    // with nothing written. The map keeps pointers into groups, and within a profile the list
    // order is preserved.
    for (const ProxyGroup& group : groups) {
        if (!group.profileId)
            throw DatabaseException(database::codes::kInvalidData,
                                    "Proxy group " + group.name + " belongs to no profile");
        profiles[*group.profileId].push_back(&group);
    }
    connection.transaction([&](Connection& c) {
        for (const auto& [profileId, members] : profiles) {
            // Keys are made per profile: a list whose groups belong to profiles 1, 2, 1 asks for
            // two keys after profile 1's last key and one after profile 2's. With no last key, the
            // range is open at both ends.
            const auto keys = common::indexing.generateNKeysBetween(
                lastKey(c, profileId), std::nullopt, static_cast<int>(members.size()));
            // The group brings its own profile id, and the fresh key takes the place of any it
            // carries.
            for (std::size_t i = 0; i < members.size(); ++i)
                upsertRow(c, proxyGroupCompanion(*members[i], std::nullopt, keys[i]));
        }
    });
}

void ProxyGroupsDao::replaceAllRows(Connection& connection, const std::vector<ProxyGroup>& groups)
{
    connection.transaction([&](Connection& c) {
        reportUnreadableRowsDeleted(c, "proxy_groups", {}, readGroup);
        c.execute("DELETE FROM proxy_groups");
        // Runs its own transaction inside this one. The table is empty by now, so lastKey finds
        // nothing and every profile's keys start afresh.
        insertAllRows(c, groups);
    });
}

} // namespace database
