#pragma once

#include <QByteArray>

namespace standin {

// A recorded body with its content codings undone as far as they are known here.
struct DecodedContent {
    QByteArray bytes;
    // The output reached the limit, or the input was itself only the start of the body.
    bool truncated = false;
    // The codings still applied to bytes, as the header named them; empty when all were undone.
    QByteArray encoding;
};

// Undoes the Content-Encoding codings (gzip, deflate, br, zstd; applied in the order listed,
// so undone from the last) of body, keeping at most limit output bytes. A body known to be cut
// (inputCut) is decoded as far as it goes. A coding that is unknown or whose data is corrupt
// stays applied, with every coding before it.
[[nodiscard]] DecodedContent decodeContent(const QByteArray& body, const QByteArray& codings,
                                           qsizetype limit, bool inputCut);

} // namespace standin
