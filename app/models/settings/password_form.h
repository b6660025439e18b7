#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace models {

// How passwords of the settings document are written to disk and read back. Records hold
// the plain password; only their JSON forms go through this, so the models stay free of the
// random source the stored form needs. The application's form is settings::storedPasswordForm.
struct PasswordForm {
    std::function<std::string(std::string_view plain)> toStored;
    std::function<std::string(std::string_view stored)> fromStored;
};

} // namespace models
