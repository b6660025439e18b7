/*
 * Unpacks a zlib or gzip stream into a string of at most limit bytes, or returns nothing.
 * inflateLimited hands over the whole input at once and drains it in 64 KiB chunks, while Inflater
 * releases zlib's state on each return path.
 */
#include "app/common/inflate_limited.h"

#include <zlib.h>

#include <array>
#include <climits>

namespace common {
namespace {

// Adding 32 to the window size lets the inflater detect a zlib or a gzip header.
constexpr int kAnyHeaderWindow = 15 + 32;

class Inflater {
public:
    Inflater() { m_ready = inflateInit2(&m_stream, kAnyHeaderWindow) == Z_OK; }
    // Also runs after a failed init: the stream starts zeroed, so inflateEnd then finds no state
    // and merely returns an error.
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] z_stream& stream() { return m_stream; }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

} // namespace

std::optional<std::string> inflateLimited(std::string_view bytes, std::size_t limit)
{
    // avail_in is an unsigned int, so the cast below would cut a longer size.
    if (bytes.size() > UINT_MAX)
        return std::nullopt;
    Inflater inflater;
    if (!inflater.ready())
        return std::nullopt;
    z_stream& stream = inflater.stream();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string output;
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        // Empty input ends here as well, since inflate reports Z_BUF_ERROR when it can make no
        // progress.
        if (status != Z_OK && status != Z_STREAM_END)
            return std::nullopt;
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Checked before appending, so output never grows past limit; exactly limit bytes are
        // accepted.
        if (output.size() + produced > limit)
            return std::nullopt;
        output.append(chunk.data(), produced);
        if (status == Z_STREAM_END)
            return output;
        // Input used up before the end of the stream: the data stops short.
        if (stream.avail_in == 0 && produced < chunk.size())
            return std::nullopt;
    }
}

} // namespace common
