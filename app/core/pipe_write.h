#pragma once

#include "app/core/pipe_frame.h"

#include <QLocalSocket>

#ifndef _WIN32
#include <sys/socket.h>
#endif

namespace core {

// Sends one frame on a connected pipe. A small frame leaves at once instead of waiting for the
// event loop to report the socket writable: each round trip through the loop costs more than
// the call itself. Whatever the socket does not take, and every error, goes through the
// socket's own buffer, so order and error reporting stay the socket's.
inline void writeFrame(QLocalSocket& socket, const QByteArray& payload)
{
    const QByteArray frame = encodeFrame(payload);
    qsizetype sent = 0;
#ifndef _WIN32
    if (socket.bytesToWrite() == 0 && socket.socketDescriptor() >= 0) {
        const ssize_t written = ::send(int(socket.socketDescriptor()), frame.constData(),
                                       std::size_t(frame.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written > 0)
            sent = qsizetype(written);
    }
#endif
    if (sent < frame.size())
        socket.write(frame.constData() + sent, frame.size() - sent);
}

} // namespace core
