#pragma once

#include "app/core/pipe_frame.h"

#include <QByteArrayView>
#include <QLocalSocket>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/uio.h>
#endif

#include <algorithm>
#include <cstddef>

namespace core {

// Sends one frame on a connected pipe. A small frame leaves at once instead of waiting for the
// event loop to report the socket writable: each round trip through the loop costs more than
// the call itself. Its head and payload go in one system call from where they lie, so a frame
// is neither assembled nor copied first. Whatever the socket does not take, and every error,
// goes through the socket's own buffer, so order and error reporting stay the socket's.
inline void writeFrame(QLocalSocket& socket, QByteArrayView payload)
{
#ifndef _WIN32
    if (socket.bytesToWrite() == 0 && socket.socketDescriptor() >= 0) {
        const FrameHead head = frameHead(payload);
        iovec parts[2] = {{const_cast<char*>(head.data()), head.size()},
                          {const_cast<char*>(payload.data()), std::size_t(payload.size())}};
        msghdr message{};
        message.msg_iov = parts;
        message.msg_iovlen = 2;
        const ssize_t written =
            ::sendmsg(int(socket.socketDescriptor()), &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        const qsizetype sent = written > 0 ? qsizetype(written) : 0;
        if (sent < qsizetype(head.size()))
            socket.write(head.data() + sent, qsizetype(head.size()) - sent);
        const qsizetype sentOfPayload = std::max<qsizetype>(sent - qsizetype(head.size()), 0);
        if (sentOfPayload < payload.size())
            socket.write(payload.data() + sentOfPayload, payload.size() - sentOfPayload);
        return;
    }
#endif
    socket.write(encodeFrame(payload));
}

} // namespace core
