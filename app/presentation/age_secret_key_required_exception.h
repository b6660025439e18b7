#pragma once

#include "app/models/record/coded_exception.h"
#include "app/presentation/presentation_codes.h"

namespace presentation {

// Decrypting a profile encrypted with age needs a secret key the profile does not have:
// "age_secret_key_required".
class AgeSecretKeyRequiredException final : public records::CodedException {
public:
    AgeSecretKeyRequiredException()
        : CodedException("An age secret key is required", codes::kAgeSecretKeyRequired,
                         "An age secret key is required", std::nullopt)
    {}
};

} // namespace presentation
