#include "standin/core/content_decoding.h"

#include <QList>

#include <brotli/decode.h>
#include <zlib.h>
#include <zstd.h>

#include <array>
#include <memory>
#include <optional>

namespace standin {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

struct Decoded {
    QByteArray bytes;
    bool truncated = false;
};

// Appends a chunk of output unless the limit is reached; false once it is.
bool appendWithin(Decoded& out, const char* data, std::size_t size, qsizetype limit)
{
    const qsizetype room = limit - out.bytes.size();
    if (qsizetype(size) > room) {
        out.bytes.append(data, room);
        out.truncated = true;
        return false;
    }
    out.bytes.append(data, qsizetype(size));
    return true;
}

// Deflate data with a zlib or gzip header (window + 32), or raw deflate as some servers send
// for "deflate".
std::optional<Decoded> inflateBody(const QByteArray& input, int window, qsizetype limit,
                                   bool inputCut)
{
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK)
        return std::nullopt;
    const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    Decoded out;
    std::array<char, kChunk> chunk{};
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            return std::nullopt;
        if (!appendWithin(out, chunk.data(), chunk.size() - stream.avail_out, limit))
            return out;
        if (status == Z_STREAM_END)
            return out;
        if (status == Z_BUF_ERROR || (stream.avail_in == 0 && stream.avail_out != 0)) {
            if (!inputCut)
                return std::nullopt;
            out.truncated = true;
            return out;
        }
    }
}

std::optional<Decoded> deflateBody(const QByteArray& input, qsizetype limit, bool inputCut)
{
    if (auto wrapped = inflateBody(input, 15 + 32, limit, inputCut))
        return wrapped;
    return inflateBody(input, -15, limit, inputCut);
}

std::optional<Decoded> brotliBody(const QByteArray& input, qsizetype limit, bool inputCut)
{
    const std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> state(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    if (!state)
        return std::nullopt;
    auto next = reinterpret_cast<const uint8_t*>(input.constData());
    std::size_t available = std::size_t(input.size());
    Decoded out;
    std::array<char, kChunk> chunk{};
    for (;;) {
        auto* target = reinterpret_cast<uint8_t*>(chunk.data());
        std::size_t room = chunk.size();
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(state.get(), &available, &next, &room, &target, nullptr);
        if (result == BROTLI_DECODER_RESULT_ERROR)
            return std::nullopt;
        if (!appendWithin(out, chunk.data(), chunk.size() - room, limit))
            return out;
        if (result == BROTLI_DECODER_RESULT_SUCCESS)
            return out;
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
            if (!inputCut)
                return std::nullopt;
            out.truncated = true;
            return out;
        }
    }
}

std::optional<Decoded> zstdBody(const QByteArray& input, qsizetype limit, bool inputCut)
{
    const std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(),
                                                                               ZSTD_freeDStream);
    if (!stream)
        return std::nullopt;
    ZSTD_inBuffer in{input.constData(), std::size_t(input.size()), 0};
    Decoded out;
    std::array<char, kChunk> chunk{};
    std::size_t hint = 1;
    for (;;) {
        ZSTD_outBuffer buffer{chunk.data(), chunk.size(), 0};
        hint = ZSTD_decompressStream(stream.get(), &buffer, &in);
        if (ZSTD_isError(hint))
            return std::nullopt;
        if (!appendWithin(out, chunk.data(), buffer.pos, limit))
            return out;
        // With the input used up, a frame that did not fill the output has nothing more to give.
        if (in.pos == in.size && (hint == 0 || buffer.pos < buffer.size))
            break;
    }
    if (hint != 0) {
        if (!inputCut)
            return std::nullopt;
        out.truncated = true;
    }
    return out;
}

std::optional<Decoded> undo(const QByteArray& coding, const QByteArray& input, qsizetype limit,
                            bool inputCut)
{
    if (coding == "gzip" || coding == "x-gzip")
        return inflateBody(input, 15 + 16, limit, inputCut);
    if (coding == "deflate")
        return deflateBody(input, limit, inputCut);
    if (coding == "br")
        return brotliBody(input, limit, inputCut);
    if (coding == "zstd")
        return zstdBody(input, limit, inputCut);
    return std::nullopt;
}

} // namespace

DecodedContent decodeContent(const QByteArray& body, const QByteArray& codings, qsizetype limit,
                             bool inputCut)
{
    QByteArrayList remaining;
    for (const QByteArray& coding : codings.split(',')) {
        const QByteArray name = coding.trimmed().toLower();
        if (!name.isEmpty() && name != "identity")
            remaining.append(name);
    }
    DecodedContent content{body.left(limit), inputCut || body.size() > limit, {}};
    QByteArray current = body;
    bool cut = inputCut;
    while (!remaining.isEmpty()) {
        const std::optional<Decoded> decoded = undo(remaining.last(), current, limit, cut);
        if (!decoded)
            break;
        remaining.removeLast();
        current = decoded->bytes;
        cut = cut || decoded->truncated;
        content = {current, cut, {}};
    }
    if (!remaining.isEmpty())
        content.encoding = remaining.join(", ");
    return content;
}

} // namespace standin
