/*
 * Flattens a connection, a DNS query or a log entry into the list of texts a search runs over,
 * with one overload per record type. Each call builds a new list and leaves the record unchanged.
 */
#include "app/models/common/search_texts.h"

namespace models {

SearchTexts searchTextsOf(const TrackerInfo& info)
{
    const Metadata& m = info.metadata;
    SearchTexts texts{
        m.network,    m.host,    m.destinationIP, m.destinationPort,   m.sourceIP,
        m.sourcePort, m.process, m.processPath,   m.remoteDestination, m.destinationIPASN};
    // Makes room for everything added below in one allocation; the 4 stands for the two special
    // texts, the rule and its payload. With 2 geo entries and 3 chains that is 10 + 2 + 3 + 4 =
    // 19.
    texts.reserve(texts.size() + m.destinationGeoIP.size() + info.chains.size() + 4);
    texts.insert(texts.end(), m.destinationGeoIP.begin(), m.destinationGeoIP.end());
    texts.emplace_back(m.specialProxy);
    texts.emplace_back(m.specialRules);
    texts.emplace_back(info.rule);
    texts.emplace_back(info.rulePayload);
    texts.insert(texts.end(), info.chains.begin(), info.chains.end());
    return texts;
}

SearchTexts searchTextsOf(const DnsQuery& query, const MessageLookup& messages)
{
    SearchTexts texts{query.domain, query.type};
    for (auto& filter : query.filters(messages))
        texts.emplace_back(std::move(filter.value));
    texts.emplace_back(query.rcode);
    texts.emplace_back(query.upstream);
    texts.emplace_back(query.error);
    texts.insert(texts.end(), query.answers.begin(), query.answers.end());
    return texts;
}

SearchTexts searchTextsOf(const Log& log)
{
    return {log.payload, std::string(records::toWire(log.logLevel))};
}

} // namespace models
