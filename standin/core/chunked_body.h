#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace standin {

// Follows a chunked request body through the bytes a client sends, to tell where it ends:
// the client's bytes past it are another request, which must not reach this body's target.
// The framing is read strictly (CRLF line ends, bare hex sizes, no control bytes), since the
// target must see the same end as this reader, and bounded: a size line of
// 4 KiB with its extensions, 64 KiB of trailer fields, sizes under 2^60. Anything else makes
// it malformed, for which the only safe answer is to end the connection.
class ChunkedBody final {
public:
    enum class State { Reading, Complete, Malformed };

    // How many leading bytes of `bytes` belong to the body. Bytes after the end of the body,
    // or after a fault in its framing, are not taken.
    [[nodiscard]] qsizetype take(QByteArrayView bytes);
    [[nodiscard]] State state() const;

private:
    enum class Step {
        SizeDigits,
        SizeExtension,
        SizeLineFeed,
        Data,
        DataReturn,
        DataLineFeed,
        TrailerLineStart,
        TrailerLine,
        TrailerLineFeed,
        FinalLineFeed,
        Complete,
        Malformed,
    };

    // Moves over one framing byte.
    void step(char byte);

    Step m_step = Step::SizeDigits;
    std::uint64_t m_size = 0;
    int m_sizeDigits = 0;
    qsizetype m_lineLength = 0;
    qsizetype m_trailerLength = 0;
};

} // namespace standin
