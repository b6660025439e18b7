#pragma once

#include "helper/src/platform/native_handle.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace helper {

// The pipe of a start request is not one the owner listens on.
class CorePipeRefusal final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application's pipe a core is started towards, once it is sure that the owner account
// listens there: another account's listener would otherwise get a core running with the
// service's rights. What was checked is what the core reaches: on Linux the socket must be the
// owner's, in the owner's runtime folder, and it stays open here, so the core is pointed at this
// very socket (the core runs as another account and could not find the folder itself) and a
// link or another socket put in its place after the check is never reached; on Windows the
// pipe's server process must run as the owner, and the core is given the address.
class CorePipe final {
public:
    // The pipe of `address` (in the checked form) for `ownerSid`. Throws CorePipeRefusal naming
    // what failed.
    [[nodiscard]] static CorePipe ofOwner(const std::string& address, const std::string& ownerSid);

    CorePipe(CorePipe&& other) noexcept;
    CorePipe& operator=(CorePipe&& other) noexcept;
    // The core keeps reaching the pipe while this lives.
    ~CorePipe();

    // What the core is started with.
    [[nodiscard]] const std::string& target() const noexcept { return m_target; }

private:
    CorePipe(std::string target, NativeHandle pin) : m_target(std::move(target)), m_pin(pin) {}

    std::string m_target;
    NativeHandle m_pin;
};

} // namespace helper
