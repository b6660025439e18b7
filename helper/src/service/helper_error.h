#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace helper {

// A failure of the helper's own with the chain of failures that caused it, outermost first.
// The console shows it as "Error: " and the message, then the causes.
class HelperError final : public std::runtime_error {
public:
    explicit HelperError(std::string message, std::vector<std::string> causes = {});

    // Wraps `cause` (and its own causes, when it is a HelperError) under `message`.
    [[nodiscard]] static HelperError withCause(std::string message, const std::exception& cause);

    [[nodiscard]] const std::vector<std::string>& causes() const noexcept { return m_causes; }

private:
    std::vector<std::string> m_causes;
};

// The console text of a failure: "Error: " + message, then "Caused by:" and the causes.
[[nodiscard]] std::string failureText(const std::exception& failure);

} // namespace helper
