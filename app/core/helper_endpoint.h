#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Where the helper service publishes its port and who it runs as. The Unix forms read the
// port file under serviceRoot and expect the file and the listening socket to belong to
// serviceUid; the Windows forms read the service's registry value and ask the service
// manager for its process, and ignore both fields.
struct HelperLocation {
    std::string serviceRoot;
    std::uint32_t serviceUid = 0;

    // The service's own location: OMBREL_HELPER_ROOT or the default root, owned by root.
    [[nodiscard]] static HelperLocation system();
};

// The port the helper listens on; 0 when none is published or the publication cannot be
// trusted (a port file not owned by the service account, say).
[[nodiscard]] int readHelperPort(const HelperLocation& location);

// The owner's key the helper service expects on every request (64 lowercase hex digits), as
// the installation stored it for this account; none when it cannot be read.
[[nodiscard]] std::optional<std::string> readOwnerKey(const HelperLocation& location);

// 64 lowercase hex digits, the form of an owner's key.
[[nodiscard]] inline bool isOwnerKey(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Whether the process listening on 127.0.0.1:port is the helper service, so that nothing is
// sent to a program that took the port after the helper went away.
[[nodiscard]] bool isHelperListener(const HelperLocation& location, int port);

} // namespace core
