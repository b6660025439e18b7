#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace core {

enum class DesktopTransportState { Idle, Starting, Ready, Connected, Failed, Closed };

// A fault in the transport's life: "IPC transport is closed", "IPC error: ...", ...
class TransportStateError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TransportReady {};

struct TransportConnected {
    std::optional<std::uint32_t> peerPid;
    std::int64_t generation = 0;
};

struct TransportDisconnected {
    std::int64_t generation = 0;
    std::optional<std::string> error;
};

struct TransportFailed {
    std::exception_ptr error;
    std::string text;
};

using DesktopTransportEvent =
    std::variant<TransportReady, TransportConnected, TransportDisconnected, TransportFailed>;

} // namespace core
