#pragma once

#include <stdexcept>
#include <string>

namespace helper {

// The pipe of a start request is not one the owner listens on.
class CorePipeRefusal final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a core is started with to reach the application's pipe `address` (in the checked form),
// once it is sure that the owner account `ownerSid` listens there: another account's listener
// would otherwise get a core running with the service's rights. On Linux the socket must be the
// owner's, in the owner's runtime folder, and the answer is its path (the core runs as another
// account and could not find the folder itself); on Windows the pipe's server process must run
// as the owner, and the answer is the address. Throws CorePipeRefusal naming what failed.
[[nodiscard]] std::string ownerCorePipe(const std::string& address, const std::string& ownerSid);

} // namespace helper
