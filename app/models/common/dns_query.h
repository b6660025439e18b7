#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/message_lookup.h"
#include "app/models/record/record_fields.h"
#include "app/models/record/wire_enum.h"
#include "app/models/record_filter/record_filter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace models {

enum class DnsQueryInitiator { App, Rule, Direct, Proxy, Other };

constexpr auto wireTable(DnsQueryInitiator)
{
    using enum DnsQueryInitiator;
    return records::wires<DnsQueryInitiator>(
        {{App, "app"}, {Rule, "rule"}, {Direct, "direct"}, {Proxy, "proxy"}, {Other, "other"}});
}

// One DNS query the core answered: its "dns" events.
struct DnsQuery {
    std::string domain;
    // "A", "AAAA", ...
    std::string type;
    std::optional<DnsQueryInitiator> initiator;
    std::string upstream;
    bool cached = false;
    std::vector<std::string> answers;
    // The response code name, "NOERROR" on success.
    std::string rcode;
    std::string error;
    std::int64_t delay = 0;
    DateTime time;
    // Given by the query holder as the query is appended and never handed out twice in a run.
    // Not part of the query's JSON or text.
    std::uint64_t sequence = 0;

    static constexpr auto fields()
    {
        using R = DnsQuery;
        using records::field;
        return records::fields("DnsQuery", field("domain", &R::domain), field("type", &R::type),
                               field("initiator", &R::initiator), field("upstream", &R::upstream),
                               field("cached", &R::cached), field("answers", &R::answers),
                               field("rcode", &R::rcode), field("error", &R::error),
                               field("delay", &R::delay), field("time", &R::time));
    }
    // "domain", "type" and "time" are required; an initiator outside its table reads as none.
    [[nodiscard]] static DnsQuery fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const DnsQuery&, const DnsQuery&) = default;

    // A response code other than "NOERROR".
    [[nodiscard]] bool isError() const;
    [[nodiscard]] bool hasProblem() const;
    // The error, else the answers joined with ", ".
    [[nodiscard]] std::string resultText() const;
    // The query's own filters: its initiator's label, the cache word, a failing rcode. The
    // labels are looked up on every call so that they follow the language.
    [[nodiscard]] std::vector<RecordFilter> filters(const MessageLookup& messages) const;
};

// Held queries are shared and never changed.
using DnsQueryPtr = std::shared_ptr<const DnsQuery>;

// The message key of an initiator's label: "app", "rule", "direct", "proxies", "other".
[[nodiscard]] std::string_view labelKeyOf(DnsQueryInitiator initiator);

} // namespace models
