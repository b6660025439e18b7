/*
 * Converts between rule providers and rows of the quelt_providers table. The constant kRuleKind is
 * written into each row built here and is also what the reads filter on, so providers stored
 * through queltProviderCompanion are found again by ruleProviders and ruleProviderFileNames. The
 * bulk writes open no transaction here and depend on the caller's.
 */
#include "app/database/stores/quelt_providers_dao.h"

#include "app/database/rows/row_codecs.h"
#include "app/database/rows/row_operations.h"
#include "app/database/stores/stored_columns.h"

namespace database {

namespace {

constexpr const char* kRuleKind = "rule";

// An unset value stays unset in the row, so the defaults are applied on reading and are not
// written back as if they had been chosen.
template <typename E>
std::optional<std::string> nameOf(const std::optional<E>& value)
{
    if (!value)
        return std::nullopt;
    return std::string(records::toWire(*value));
}

std::vector<Companion> companionsOf(const std::vector<models::QueltProvider>& providers)
{
    std::vector<Companion> companions;
    companions.reserve(providers.size());
    for (const models::QueltProvider& provider : providers)
        companions.push_back(queltProviderCompanion(provider));
    return companions;
}

} // namespace

models::QueltProvider queltProviderFromRow(const QueltProviderRow& row)
{
    using models::RuleProviderBehavior;
    using models::RuleProviderFormat;
    // The values are matched to the provider's fields by position, so their order here must follow
    // the order of the struct's declaration.
    return {row.id,
            row.label,
            row.url,
            row.behavior ? records::fromWire<RuleProviderBehavior>(*row.behavior)
                         : RuleProviderBehavior::Classical,
            row.format ? records::fromWire<RuleProviderFormat>(*row.format)
                       : RuleProviderFormat::Yaml,
            row.order};
}

Companion queltProviderCompanion(const models::QueltProvider& provider,
                                 std::optional<std::int64_t> order)
{
    // The test is whether an order was given, not its value, so an order of 0 still replaces the
    // provider's own.
    return Companion::of(QueltProviderRow{provider.id, kRuleKind, provider.label, provider.url,
                                          nameOf(provider.behavior), nameOf(provider.format),
                                          order ? order : provider.order});
}

Filter QueltProvidersDao::isRuleProvider()
{
    return columnEquals("kind", std::string(kRuleKind));
}

Query<std::vector<models::QueltProvider>> QueltProvidersDao::ruleProviders()
{
    return selectMapped<QueltProviderRow, models::QueltProvider>(queltProviderFromRow,
                                                                 isRuleProvider(), kPositionOrder);
}

Query<std::set<std::string>> QueltProvidersDao::ruleProviderFileNames()
{
    Filter filter = isRuleProvider();
    // Items in a braced list are evaluated from left to right, so the clause text is built before
    // the parameters are moved out of the filter.
    return {"SELECT \"id\", \"url\" FROM \"quelt_providers\"" + filter.whereClause(),
            std::move(filter.params), [](const SqlRows& rows) {
                std::set<std::string> names;
                for (const SqlRow& row : rows) {
                    // Just the id and url are filled in, so the file name must depend on nothing
                    // else in the provider. Should it come to need another field, the query has to
                    // select that column too.
                    models::QueltProvider provider;
                    provider.id = row.integer("id");
                    provider.url = row.text("url");
                    names.insert(provider.fileName());
                }
                return names;
            }};
}

void QueltProvidersDao::insertAllRows(Connection& connection,
                                      const std::vector<models::QueltProvider>& providers)
{
    upsertRows(connection, companionsOf(providers));
}

void QueltProvidersDao::replaceAllRows(Connection& connection,
                                       const std::vector<models::QueltProvider>& providers)
{
    // The empty filter covers the whole table; isRuleProvider() here would leave rows of other
    // kinds in place.
    replaceRows(connection, queltProvidersTable(), companionsOf(providers), {}, PreDelete::Yes);
}

} // namespace database
