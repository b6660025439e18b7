/*
 * Stores rule providers and carries a changed label into the custom profiles that refer to it. A
 * put that keeps the label, or adds a provider, goes through the base class; one that changes it
 * reports a single write that first renames the label in rules and profile overrides and then
 * upserts the provider.
 */
#include "app/database/stores/quelt_providers.h"

#include "app/common/common_print.h"
#include "app/database/rows/row_codecs.h"
#include "app/database/stores/rules_dao.h"
#include "app/models/profile/profile_row.h"

namespace database {

namespace {

std::set<std::int64_t> customProfileIds(Connection& connection)
{
    std::set<std::int64_t> ids;
    for (const SqlRow& row :
         connection.query("SELECT \"id\" FROM \"profiles\" WHERE \"type\" = ?", {"custom"}))
        ids.insert(row.integer("id"));
    return ids;
}

void renameInOverrides(Connection& connection, const std::set<std::int64_t>& ids,
                       const models::RenameMap& names)
{
    const auto rows =
        selectRows<models::ProfileRow>(columnIn("id", {ids.begin(), ids.end()})).read(connection);
    for (const models::ProfileRow& row : rows) {
        models::Profile profile = models::fromRow(row);
        std::vector<std::string> warnings;
        profile.overrides = profile.overrides.renameRuleSets(names, warnings);
        // Warnings from the rename are logged and do not stop it; the profile is still written.
        for (const std::string& warning : warnings)
            common::commonPrint().log(warning, models::LogLevel::Warning);
        upsertRow(connection, Companion::of(models::toRow(profile)));
    }
}

} // namespace

void renameRuleSetInCustomProfiles(Connection& connection, const std::string& newLabel,
                                   const std::string& oldLabel)
{
    const std::set<std::int64_t> ids = customProfileIds(connection);
    // No custom profiles means no references to rename.
    if (ids.empty())
        return;
    RulesDao::renameRuleSet(connection, ids, newLabel, oldLabel);
    renameInOverrides(connection, ids, {{oldLabel, newLabel}});
}

void QueltProviders::put(const models::QueltProvider& provider)
{
    // Whether this is a rename can only be told from the stored list; before it has loaded, a
    // known provider would look new and its old label would be missed. The provider is captured by
    // value for that reason.
    afterLoad([this, provider] {
        List next = currentOrEmpty();
        const auto found = findById(next, provider.id);
        if (found == next.end() || found->label == provider.label) {
            // The qualified name picks the base version; a plain put would call this method again.
            PositionedListHolder::put(provider);
            return;
        }
        // Copied first, because the next line overwrites the element it comes from.
        const std::string oldLabel = found->label;
        *found = provider;
        write(std::move(next), [upsert = upsertOf(provider), newLabel = provider.label,
                                oldLabel](Connection& connection) {
            renameRuleSetInCustomProfiles(connection, newLabel, oldLabel);
            upsert(connection);
        });
    });
}

} // namespace database
