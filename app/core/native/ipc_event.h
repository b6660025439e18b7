#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <string>

namespace core {

enum class IpcEventKind { Connected, Message, Disconnected, Failed };

// One happening of the pipe server: a client connected (with its process id), one frame
// arrived, the client went away (with the reason) or the server failed (with the error).
struct IpcEvent {
    IpcEventKind kind = IpcEventKind::Message;
    std::optional<std::uint32_t> peerPid;
    QByteArray data;
    std::optional<std::string> message;
};

} // namespace core
