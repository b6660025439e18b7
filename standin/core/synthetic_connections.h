#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

// Open connections that exist only in the core's answers, for measuring and testing the
// connection views without holding thousands of sockets: hosts, processes, rules and chains
// vary from one to the next, and each moves bytes at a rate of its own (a few stay idle), so
// that their totals grow between two polls as real ones would.
class SyntheticConnections final {
public:
    // Count from OMBREL_STANDIN_SYNTHETIC_CONNECTIONS; none when unset.
    [[nodiscard]] static SyntheticConnections fromEnvironment();
    SyntheticConnections(std::size_t count, QDateTime start);

    [[nodiscard]] std::size_t count() const { return m_entries.size(); }
    // The connections with their totals at `now`, as "connection.list" reports them.
    [[nodiscard]] nlohmann::ordered_json list(const QDateTime& now) const;
    // The connections as they opened, one "request" record each.
    [[nodiscard]] std::vector<nlohmann::ordered_json> opened() const;
    // Whether the id was one of them; it is gone afterwards.
    bool close(const std::string& id);
    void closeAll() { m_entries.clear(); }

private:
    struct Entry {
        std::string id;
        QDateTime start;
        std::size_t variant = 0;
        // Bytes per second.
        std::int64_t uploadRate = 0;
        std::int64_t downloadRate = 0;
    };

    [[nodiscard]] static nlohmann::ordered_json record(const Entry& entry, std::int64_t upload,
                                                       std::int64_t download);

    std::vector<Entry> m_entries;
};

} // namespace standin
