#pragma once

#include <stdexcept>
#include <string>

namespace common {

// A failure whose message is already the sentence the user sees; shown unchanged.
class MessageException final : public std::runtime_error {
public:
    explicit MessageException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

} // namespace common
