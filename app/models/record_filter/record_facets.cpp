/*
 * Builds the tables that tell record views how to filter and group connections, DNS queries and
 * log lines. Each facet pairs a kind with a function that extracts a record's values, and the menu
 * settings follow in the field order of RecordFacet. Tables without outside input are built once
 * on first use and shared by reference, while the DNS table is built per call because its
 * functions hold the given messages.
 */
#include "app/models/record_filter/record_facets.h"

#include <QString>

namespace models {
namespace {

// Keeps the query's order and any duplicates; a query without a filter of this kind gives an empty
// list and so matches no chosen value.
std::vector<std::string> filterValues(const DnsQuery& query, const MessageLookup& messages,
                                      RecordFacetKind kind)
{
    std::vector<std::string> values;
    for (auto& filter : query.filters(messages)) {
        if (filter.kind == kind)
            values.push_back(std::move(filter.value));
    }
    return values;
}

} // namespace

const std::vector<RecordFacet<TrackerInfo>>& trackerInfoFacets()
{
    using Facets = std::vector<RecordFacet<TrackerInfo>>;
    static const Facets facets{
        {RecordFacetKind::Network,
         [](const TrackerInfo& info) { return std::vector{info.metadata.network}; },
         true,
         {"tcp", "udp"},
         [](const std::string& value) {
             // Changes the display alone: the menu shows TCP while matching still compares "tcp".
             return QString::fromStdString(value).toUpper().toStdString();
         }},
        {RecordFacetKind::Rule,
         [](const TrackerInfo& info) { return std::vector{info.rule}; },
         true,
         {},
         {}},
        {RecordFacetKind::Mitm,
         [](const TrackerInfo& info) {
             return info.metadata.mitm ? std::vector<std::string>{"MITM"}
                                       : std::vector<std::string>{};
         },
         true,
         {},
         {}},
        {RecordFacetKind::App,
         [](const TrackerInfo& info) { return std::vector{info.metadata.process}; },
         false,
         {},
         {}},
        {RecordFacetKind::Proxy,
         [](const TrackerInfo& info) { return info.chains; },
         false,
         {},
         {}},
    };
    return facets;
}

// Type is read straight from the query; the other three differ only in their kind and share one
// extractor.
std::vector<RecordFacet<DnsQuery>> dnsQueryFacets(MessageLookup messages)
{
    std::vector<RecordFacet<DnsQuery>> facets{
        {RecordFacetKind::Type,
         [](const DnsQuery& query) { return std::vector{query.type}; },
         true,
         {},
         {}}};
    for (const auto kind :
         {RecordFacetKind::Initiator, RecordFacetKind::Cache, RecordFacetKind::Rcode}) {
        // messages and kind are captured by value, since the function outlives both the loop
        // variable and the parameter.
        facets.push_back({kind,
                          [messages, kind](const DnsQuery& query) {
                              return filterValues(query, messages, kind);
                          },
                          true,
                          {},
                          {}});
    }
    return facets;
}

const std::vector<RecordFacet<Log>>& logFacets()
{
    // The level is compared by its wire name, so the options must use those same spellings.
    static const std::vector<RecordFacet<Log>> facets{
        {RecordFacetKind::Level,
         [](const Log& log) { return std::vector{std::string(records::toWire(log.logLevel))}; },
         true,
         {"debug", "info", "warning", "error", "silent"},
         {}}};
    return facets;
}

// Each function returns one key per record, unlike a facet, which may give several values or none.
const std::vector<RecordGrouper>& trackerInfoGroupers()
{
    static const std::vector<RecordGrouper> groupers{
        {RecordGrouping::App, [](const TrackerInfo& info) { return info.metadata.process; }},
        {RecordGrouping::Host, [](const TrackerInfo& info) { return info.hostOrIp(); }},
        {RecordGrouping::Rule, [](const TrackerInfo& info) { return info.ruleText(); }},
        {RecordGrouping::Exit, [](const TrackerInfo& info) { return info.exit(); }},
    };
    return groupers;
}

} // namespace models
