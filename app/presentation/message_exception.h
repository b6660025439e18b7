#pragma once

#include <stdexcept>
#include <string>

namespace presentation {

// A failure whose message is already the sentence the user sees; shown unchanged.
class MessageException final : public std::runtime_error {
public:
    explicit MessageException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

// Decrypting a profile encrypted with age needs a secret key the profile does not have.
class AgeSecretKeyRequiredException final : public std::runtime_error {
public:
    AgeSecretKeyRequiredException() : std::runtime_error("An age secret key is required") {}
};

} // namespace presentation
