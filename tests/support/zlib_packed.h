/*
 * Packs a byte string with zlib in one call, for tests that need compressed input.
 */
#pragma once

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <string_view>

namespace test_support {

// The bytes packed by zlib: window 15 gives the zlib stream, 15 + 16 gzip, -15 raw deflate.
inline std::string zlibPacked(std::string_view bytes, int window, int level = Z_DEFAULT_COMPRESSION)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, window, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // One Z_FINISH call reaches Z_STREAM_END only if the output has room for everything, so the
    // buffer starts at zlib's upper bound plus some slack and is cut to total_out afterwards.
    std::string out(deflateBound(&stream, uLong(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

} // namespace test_support
