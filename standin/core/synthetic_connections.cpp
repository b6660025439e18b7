/*
 * Makes up connections from a running index and builds their JSON anew for each request. The
 * constructor fixes an id, a start time, two rates and the index itself for each entry; list() and
 * opened() both go through record(), which looks up hosts, chains, processes and rules by that
 * index. No byte counter is kept: a total is the rate times the age at the moment asked for, so
 * list() can be const and be called at any pace. An entry dropped by close() is missing from both
 * listings from then on.
 */
#include "standin/core/synthetic_connections.h"

#include "standin/core/fault_switches.h"

#include <algorithm>
#include <array>

namespace standin {

namespace {

constexpr std::array kSyntheticHosts{
    "video.example.com", "api.example.org", "cdn.example.net",   "mail.example.com", "",
    "chat.example.org",  "img.example.net", "update.example.com"};
constexpr std::array kSyntheticProcesses{"browser", "mail", "", "player", "sync", "terminal"};
constexpr std::array kSyntheticRules{"Match", "DomainSuffix", "GeoIP", "DomainKeyword", "RuleSet"};
constexpr std::array kSyntheticPayloads{"", "example.com", "LAN", "video", "streaming"};
constexpr std::array kSyntheticExits{"DIRECT", "Tokyo 01", "Frankfurt 02", "Oregon 03"};
constexpr std::array kSyntheticGroups{"", "Auto", "Streaming"};
// Bytes per second: idle, slow, moderate and busy connections in a repeating pattern.
constexpr std::array<std::int64_t, 7> kSyntheticRates{0, 120, 2'048, 40'000, 700, 350'000, 9'000};

// Divides before taking the remainder, so an entry is held for `stride` variants in a row and
// fields with different strides do not change in step. With stride 3 and the four exits, variants
// 0 to 2 give "DIRECT", 3 to 5 "Tokyo 01", and 12 starts over. Neither the stride nor the table's
// size may be zero.
template <typename Array>
const char* pick(const Array& values, std::size_t variant, std::size_t stride)
{
    return values[(variant / stride) % values.size()];
}

} // namespace

SyntheticConnections SyntheticConnections::fromEnvironment()
{
    const int count = faults::number("OMBREL_STANDIN_SYNTHETIC_CONNECTIONS", 0);
    // A negative number counts as none; converted to std::size_t as it is, it would ask for an
    // enormous vector.
    return {std::size_t(std::max(count, 0)), QDateTime::currentDateTimeUtc()};
}

SyntheticConnections::SyntheticConnections(std::size_t count, QDateTime start)
{
    m_entries.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        Entry entry;
        entry.id = "synthetic-" + std::to_string(index);
        // Spread over the last hour, so that ages and durations vary too.
        entry.start = start.addMSecs(-qint64((index * 7'919) % 3'600'000));
        // Kept apart from the position in m_entries, which shifts when close() erases an earlier
        // entry; a record's host and address must not change with it.
        entry.variant = index;
        entry.downloadRate = kSyntheticRates[index % kSyntheticRates.size()];
        // Upload runs three places ahead in the table at an eighth of the rate: index 0 downloads
        // nothing and uploads 40'000 / 8 = 5'000 bytes a second, while index 4 downloads 700 and
        // uploads nothing.
        entry.uploadRate = kSyntheticRates[(index + 3) % kSyntheticRates.size()] / 8;
        m_entries.push_back(std::move(entry));
    }
}

nlohmann::ordered_json SyntheticConnections::record(const Entry& entry, std::int64_t upload,
                                                    std::int64_t download)
{
    const std::size_t v = entry.variant;
    const std::string host = pick(kSyntheticHosts, v, 1);
    // The low three bytes of the variant follow the "10.", so 70'000 becomes 10.1.17.112.
    const std::string address = "10." + std::to_string((v / 65'536) % 256) + "." +
                                std::to_string((v / 256) % 256) + "." + std::to_string(v % 256);
    nlohmann::ordered_json chains = nlohmann::ordered_json::array({pick(kSyntheticExits, v, 3)});
    // The exit comes first and the group after it; an empty group name, as for variants 0 and 1,
    // leaves the exit alone in the array.
    if (const std::string group = pick(kSyntheticGroups, v, 2); !group.empty())
        chains.push_back(group);
    // Variants 10 to 14 have no process name, and their path below is then empty too rather than a
    // bare folder.
    const std::string process = pick(kSyntheticProcesses, v, 5);
    return {{"id", entry.id},
            {"upload", upload},
            {"download", download},
            {"start", entry.start.toString(Qt::ISODateWithMs).toStdString()},
            {"metadata",
             {{"network", v % 5 == 4 ? "udp" : "tcp"},
              {"sourceIP", "192.168.1." + std::to_string(2 + v % 200)},
              {"sourcePort", std::to_string(40'000 + v % 20'000)},
              {"destinationIP", address},
              {"destinationPort", v % 4 == 3 ? "80" : "443"},
              {"host", host},
              {"process", process},
              {"processPath", process.empty() ? "" : "/usr/bin/" + process},
              {"uid", v % 3 == 0 ? 1000 : 0},
              {"mitm", false}}},
            {"chains", std::move(chains)},
            {"rule", pick(kSyntheticRules, v, 1)},
            {"rulePayload", pick(kSyntheticPayloads, v, 1)}};
}

nlohmann::ordered_json SyntheticConnections::list(const QDateTime& now) const
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Entry& entry : m_entries) {
        // An entry that starts after `now` counts as just opened, which keeps the totals from
        // going negative.
        const std::int64_t elapsedMs = std::max<std::int64_t>(0, entry.start.msecsTo(now));
        // Multiplying before dividing keeps parts of a second: 120 bytes a second over 500 ms give
        // 60, where whole seconds would give 0.
        list.push_back(record(entry, entry.uploadRate * elapsedMs / 1000,
                              entry.downloadRate * elapsedMs / 1000));
    }
    return list;
}

std::vector<nlohmann::ordered_json> SyntheticConnections::opened() const
{
    std::vector<nlohmann::ordered_json> records;
    records.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        records.push_back(record(entry, 0, 0));
    return records;
}

bool SyntheticConnections::close(const std::string& id)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const Entry& entry) { return entry.id == id; });
    if (found == m_entries.end())
        return false;
    m_entries.erase(found);
    return true;
}

} // namespace standin
