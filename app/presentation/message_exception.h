#pragma once

#include "app/models/record/coded_exception.h"

#include <stdexcept>
#include <string>

namespace presentation {

// A failure whose message is already the sentence the user sees; shown unchanged.
class MessageException final : public std::runtime_error {
public:
    explicit MessageException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

// Decrypting a profile encrypted with age needs a secret key the profile does not have:
// "age_secret_key_required".
class AgeSecretKeyRequiredException final : public records::CodedException {
public:
    AgeSecretKeyRequiredException()
        : CodedException("An age secret key is required", "age_secret_key_required",
                         "An age secret key is required", std::nullopt)
    {}
};

} // namespace presentation
