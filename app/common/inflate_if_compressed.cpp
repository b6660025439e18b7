/*
 * Recognises gzip or zlib data by its first bytes and unpacks it whole in memory. The match picks
 * the window setting for inflated, whose absent result on failure makes inflateIfCompressed return
 * the input unchanged.
 */
#include "app/common/inflate_if_compressed.h"

#include <zlib.h>

#include <optional>

namespace common {
namespace {

// To zlib, 15 is the largest window, 32 KiB, with a zlib header; adding 16 asks for a gzip header
// instead.
constexpr int kGzipWindow = 15 + 16;
constexpr int kZlibWindow = 15;

bool isGzip(const QByteArray& bytes)
{
    return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

bool isZlib(const QByteArray& bytes)
{
    if (bytes.size() < 2 || static_cast<unsigned char>(bytes[0]) != 0x78)
        return false;
    // A zlib header read as one big-endian number must be a multiple of 31: 78 9C is 30876, or 31
    // times 996.
    return (0x7800 | static_cast<unsigned char>(bytes[1])) % 31 == 0;
}

std::optional<QByteArray> inflated(const QByteArray& bytes, int window)
{
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    QByteArray output;
    char buffer[64 * 1024];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        // No progress with input left means the data is cut short.
        if (status == Z_BUF_ERROR && stream.avail_out == sizeof buffer)
            break;
        output.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
        if (status == Z_BUF_ERROR)
            status = Z_OK;
    }
    inflateEnd(&stream);
    // Output counts only once the stream's end was reached, so a cut or corrupt stream gives
    // nothing, not a partial result.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return output;
}

} // namespace

QByteArray inflateIfCompressed(const QByteArray& bytes)
{
    std::optional<QByteArray> result;
    if (isGzip(bytes))
        result = inflated(bytes, kGzipWindow);
    else if (isZlib(bytes))
        result = inflated(bytes, kZlibWindow);
    return result.value_or(bytes);
}

} // namespace common
