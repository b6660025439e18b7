#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace helper {

// The helper's own log and the core's standard error, the newest 100 lines, kept in memory for
// the life of the service. Lines are stored exactly as pushed.
class HelperLog final {
public:
    static constexpr std::size_t kCapacity = 100;

    void push(std::string line);
    // The lines, oldest first.
    [[nodiscard]] std::vector<std::string> snapshot() const;

private:
    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
};

} // namespace helper
