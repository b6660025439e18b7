#pragma once

#include <stdexcept>
#include <string>

namespace helper {

// A failed system call. Its text is the system's message for the code followed by
// " (os error N)", which is how every reply and log line of the helper shows such failures.
class OsError final : public std::runtime_error {
public:
    explicit OsError(int code);

    [[nodiscard]] int code() const noexcept { return m_code; }

private:
    int m_code;
};

// The calling thread's last system error (errno, or GetLastError on Windows).
[[nodiscard]] OsError lastOsError();

// The system's message for an error code, without the " (os error N)" suffix.
[[nodiscard]] std::string systemMessage(int code);

} // namespace helper
