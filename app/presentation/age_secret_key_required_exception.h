#pragma once

#include "app/models/record/coded_exception.h"

namespace presentation {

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
