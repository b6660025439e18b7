#pragma once

#include <QByteArray>

namespace standin {

// The head of an HTTP reply (status line to blank line) with "Connection: close" in place of
// whatever it said about keeping the connection.
[[nodiscard]] QByteArray closingReplyHead(const QByteArray& head);

} // namespace standin
