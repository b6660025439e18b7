#pragma once

#include <string>

namespace helper {

// Makes a new random 256-bit key for the owner account `ownerSid` and stores it where only
// that account and the service can read it; the previous key stops working. Throws OsError or
// std::runtime_error.
void createOwnerKey(const std::string& ownerSid);
// The key the service expects, as 64 lowercase hex digits. Throws OsError when there is none.
[[nodiscard]] std::string readServiceKey();
// Removes the stored key; none stored is success. Throws OsError.
void removeOwnerKey();

} // namespace helper
