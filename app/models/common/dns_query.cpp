#include "app/models/common/dns_query.h"

#include "app/models/common/required_field.h"

namespace models {

DnsQuery DnsQuery::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    DnsQuery query;
    query.domain = readRequired<std::string>(in, "domain");
    query.type = readRequired<std::string>(in, "type");
    std::optional<std::string> initiator;
    in.read("initiator", initiator);
    if (initiator)
        query.initiator = records::tryFromWire<DnsQueryInitiator>(*initiator);
    in.read("upstream", query.upstream);
    in.read("cached", query.cached);
    in.read("answers", query.answers);
    in.read("rcode", query.rcode);
    in.read("error", query.error);
    in.read("delay", query.delay);
    query.time = readRequired<DateTime>(in, "time");
    return query;
}

bool DnsQuery::isError() const
{
    return !rcode.empty() && rcode != "NOERROR";
}

bool DnsQuery::hasProblem() const
{
    return !error.empty() || isError();
}

std::string DnsQuery::resultText() const
{
    if (!error.empty())
        return error;
    std::string text;
    for (const auto& answer : answers) {
        if (!text.empty())
            text += ", ";
        text += answer;
    }
    return text;
}

std::vector<RecordFilter> DnsQuery::filters(const MessageLookup& messages) const
{
    std::vector<RecordFilter> result;
    if (initiator)
        result.push_back({RecordFacetKind::Initiator, messages(labelKeyOf(*initiator))});
    if (cached)
        result.push_back({RecordFacetKind::Cache, messages("cache")});
    if (isError())
        result.push_back({RecordFacetKind::Rcode, rcode});
    return result;
}

std::string_view labelKeyOf(DnsQueryInitiator initiator)
{
    switch (initiator) {
    case DnsQueryInitiator::App:
        return "app";
    case DnsQueryInitiator::Rule:
        return "rule";
    case DnsQueryInitiator::Direct:
        return "direct";
    case DnsQueryInitiator::Proxy:
        return "proxies";
    case DnsQueryInitiator::Other:
        return "other";
    }
    return "other";
}

} // namespace models
