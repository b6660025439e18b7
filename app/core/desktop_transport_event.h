#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace core {

enum class DesktopTransportState { Idle, Starting, Ready, Connected, Failed, Closed };

// A fault in the transport's life: "IPC transport is closed", "IPC error: ...", ...
class TransportStateError final : public records::CodedException {
public:
    explicit TransportStateError(const std::string& message)
        : CodedException(message, core::codes::kTransportState, message, std::nullopt)
    {}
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
