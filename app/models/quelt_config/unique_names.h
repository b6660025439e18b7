#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace models {

// Hands out names that no one holds yet: the base itself, else the base followed by "-" and a
// counter from 1 written with at least two digits ("n-01", "n-02", ...).
//
// Names are only ever added, so a counter found taken stays taken: each base keeps a cursor
// past the counters it has tried, and thousands of proxies of one base cost linear time.
class UniqueNames final {
public:
    UniqueNames() = default;
    explicit UniqueNames(std::unordered_set<std::string> taken) : m_taken(std::move(taken)) {}

    // The first free candidate for base, which becomes taken.
    [[nodiscard]] std::string take(const std::string& base);

    void add(const std::string& name) { m_taken.insert(name); }
    [[nodiscard]] bool contains(const std::string& name) const { return m_taken.contains(name); }

private:
    std::unordered_set<std::string> m_taken;
    std::unordered_map<std::string, int> m_cursors;
};

} // namespace models
