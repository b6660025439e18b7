#pragma once

#include "app/models/common/date_time.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// Header names as the core sends them, each with all its values in order.
using MitmHeaders = records::OrderedMap<std::string, std::vector<std::string>>;

// One row of a connection's exchange list.
struct MitmExchangeSummary {
    std::int64_t id = 0;
    DateTime start;
    bool pending = false;
    std::int64_t duration = 0;
    std::string method;
    std::string url;
    std::int64_t status = 0;
    std::int64_t requestSize = 0;
    std::int64_t responseSize = 0;
    std::string error;

    static constexpr auto fields()
    {
        using R = MitmExchangeSummary;
        using records::field;
        return records::fields(
            "MitmExchangeSummary", field("id", &R::id), field("start", &R::start),
            field("pending", &R::pending), field("duration", &R::duration),
            field("method", &R::method), field("url", &R::url), field("status", &R::status),
            field("requestSize", "request-size", &R::requestSize),
            field("responseSize", "response-size", &R::responseSize), field("error", &R::error));
    }
    // "id" and "start" are required.
    [[nodiscard]] static MitmExchangeSummary fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmExchangeSummary&, const MitmExchangeSummary&) = default;
};

// The answer of "mitm.exchanges": the exchanges of one connection.
struct MitmExchangeList {
    bool capturing = false;
    // When recording began or was last cleared.
    std::optional<DateTime> since;
    std::vector<MitmExchangeSummary> exchanges;
    // The connection ended; no more exchanges will come.
    bool closed = false;

    static constexpr auto fields()
    {
        using R = MitmExchangeList;
        using records::field;
        return records::fields("MitmExchangeList", field("capturing", &R::capturing),
                               field("since", &R::since), field("exchanges", &R::exchanges),
                               field("closed", &R::closed));
    }
    [[nodiscard]] static MitmExchangeList fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmExchangeList&, const MitmExchangeList&) = default;

    // Closed with nothing pending: the list will not change, so it is not fetched again.
    [[nodiscard]] bool isFinal() const;
};

// One action interception applied to an exchange.
struct MitmAction {
    std::string kind;
    std::string phase;
    std::string detail;

    static constexpr auto fields()
    {
        using R = MitmAction;
        using records::field;
        return records::fields("MitmAction", field("kind", &R::kind), field("phase", &R::phase),
                               field("detail", &R::detail));
    }
    // "kind" is required.
    [[nodiscard]] static MitmAction fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmAction&, const MitmAction&) = default;
};

// The answer of "mitm.exchange".
struct MitmExchange {
    std::int64_t id = 0;
    DateTime start;
    bool pending = false;
    std::int64_t duration = 0;
    // Time to the first response byte.
    std::int64_t ttfb = 0;
    std::string method;
    std::string url;
    // The URL before a rewrite changed it.
    std::string originalUrl;
    std::string proto;
    std::int64_t status = 0;
    std::int64_t requestSize = 0;
    std::int64_t responseSize = 0;
    std::string error;
    // The id of the connection it was seen on.
    std::string connection;
    MitmHeaders requestHeader;
    MitmHeaders responseHeader;
    std::vector<MitmAction> actions;

    static constexpr auto fields()
    {
        using R = MitmExchange;
        using records::field;
        return records::fields(
            "MitmExchange", field("id", &R::id), field("start", &R::start),
            field("pending", &R::pending), field("duration", &R::duration), field("ttfb", &R::ttfb),
            field("method", &R::method), field("url", &R::url),
            field("originalUrl", "original-url", &R::originalUrl), field("proto", &R::proto),
            field("status", &R::status), field("requestSize", "request-size", &R::requestSize),
            field("responseSize", "response-size", &R::responseSize), field("error", &R::error),
            field("connection", &R::connection),
            field("requestHeader", "request-header", &R::requestHeader),
            field("responseHeader", "response-header", &R::responseHeader),
            field("actions", &R::actions));
    }
    // "id" and "start" are required.
    [[nodiscard]] static MitmExchange fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmExchange&, const MitmExchange&) = default;
};

// The answer of "mitm.body": one side of an exchange.
struct MitmBody {
    // Standard Base64 of the stored bytes.
    std::string data;
    // Only the first part of the body was kept.
    bool truncated = false;
    // A content coding still applied to the bytes; empty for the plain body.
    std::string encoding;

    static constexpr auto fields()
    {
        using R = MitmBody;
        using records::field;
        return records::fields("MitmBody", field("data", &R::data),
                               field("truncated", &R::truncated), field("encoding", &R::encoding));
    }
    [[nodiscard]] static MitmBody fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmBody&, const MitmBody&) = default;

    // The Base64 data decoded.
    [[nodiscard]] std::string bytes() const;
};

} // namespace models
