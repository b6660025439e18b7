#pragma once

#include <stdexcept>
#include <string>

namespace common {

// A failure whose message is meant for the user and is shown as it stands.
class MessageException final : public std::runtime_error {
public:
    explicit MessageException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace common
