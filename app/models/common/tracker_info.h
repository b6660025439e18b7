#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/metadata.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// One connection through the core: its "request" events and its connection listing.
struct TrackerInfo {
    std::string id;
    std::int64_t upload = 0;
    std::int64_t download = 0;
    DateTime start;
    Metadata metadata;
    // The proxies and groups passed through; the first is the exit.
    std::vector<std::string> chains;
    std::string rule;
    std::string rulePayload;
    // Bytes per second, when the core reports a rate.
    std::optional<std::int64_t> downloadSpeed;
    std::optional<std::int64_t> uploadSpeed;

    static constexpr auto fields()
    {
        using R = TrackerInfo;
        using records::field;
        return records::fields("TrackerInfo", field("id", &R::id), field("upload", &R::upload),
                               field("download", &R::download), field("start", &R::start),
                               field("metadata", &R::metadata), field("chains", &R::chains),
                               field("rule", &R::rule), field("rulePayload", &R::rulePayload),
                               field("downloadSpeed", &R::downloadSpeed),
                               field("uploadSpeed", &R::uploadSpeed));
    }
    // "id", "start", "metadata", "chains", "rule" and "rulePayload" are required.
    [[nodiscard]] static TrackerInfo fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const TrackerInfo&, const TrackerInfo&) = default;

    // The host when known, else the destination address.
    [[nodiscard]] const std::string& hostOrIp() const;
    // "DomainKeyword(video)", or the rule type alone when the payload is empty.
    [[nodiscard]] std::string ruleText() const;
    // "chrome.exe(1000)"; the uid is left out when 0.
    [[nodiscard]] std::string processText() const;
    // The first chain, or "" when there is none.
    [[nodiscard]] std::string exit() const;
    [[nodiscard]] std::string exitSortKey() const;
    [[nodiscard]] std::string ruleSortKey() const;
    // Whether two entries show the same row: the fields that do not change while a
    // connection lives. Byte counts and rates are left out so that rows redraw only when
    // something a user reads changed.
    [[nodiscard]] bool hasSameStableFields(const TrackerInfo& other) const;
};

} // namespace models
