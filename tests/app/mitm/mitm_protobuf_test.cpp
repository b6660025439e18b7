#include "app/common/inflate_limited.h"
#include "app/mitm/mitm_protobuf.h"

#include "tests/support/test_files.h"

#include <QProcess>
#include <QTemporaryDir>

#include "tests/support/zlib_packed.h"
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace common {
namespace {

// The payload's gzip form.
std::string gzipped(const std::string& payload)
{
    return test_support::zlibPacked(payload, 15 + 16, Z_BEST_COMPRESSION);
}

using namespace std::string_literals;

// One gRPC message: flags, the big-endian length, the payload.
std::string frame(const std::string& payload, unsigned char flags = 0)
{
    std::string out(1, char(flags));
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((payload.size() >> shift) & 0xFF);
    return out + payload;
}

std::string hexOf(std::string_view bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size())).toHex().toStdString();
}

// What protoc makes of text under the schema, or what it reads from bytes without one.
std::string runProtoc(const QStringList& arguments, const QByteArray& input, const QString& folder)
{
    QProcess protoc;
    protoc.setWorkingDirectory(folder);
    protoc.start(QStringLiteral(PROTOC_PROGRAM), arguments);
    EXPECT_TRUE(protoc.waitForStarted()) << "protoc (protobuf-compiler) is needed";
    protoc.write(input);
    protoc.closeWriteChannel();
    EXPECT_TRUE(protoc.waitForFinished());
    EXPECT_EQ(protoc.exitCode(), 0) << protoc.readAllStandardError().toStdString();
    return protoc.readAllStandardOutput().toStdString();
}

TEST(MitmProtobuf, DumpsFieldsByWireType)
{
    struct Case {
        const char* name;
        std::string bytes;
        mitm::ProtobufReading reading;
        std::optional<std::string> dump;
    };
    const std::string longRaw = std::string(1, '\x01') + std::string(299, '\xFF');
    const Case cases[] = {
        {"varint", "\x08\x96\x01", {}, "1: 150"},
        {"largest varint",
         "\x08\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01",
         {},
         "1: 18446744073709551615"},
        {"varint of eleven bytes", "\x08" + std::string(10, '\x80') + "\x01", {}, std::nullopt},
        {"string", "\x12\x02hi", {}, "2: \"hi\""},
        {"string with escapes", "\x12\x04\"a\tb", {}, "2: \"\\\"a\\tb\""},
        {"empty string", "\x12\x00"s, {}, "2: \"\""},
        {"fixed64", "\x21\x01\x02\x03\x04\x05\x06\x07\x08", {}, "4: 0x0807060504030201"},
        {"fixed32", "\x2D\x0A\x00\x00\x00"s, {}, "5: 0x0000000a"},
        {"nested", "\x2A\x03\x08\x96\x01", {}, "5 {\n  1: 150\n}"},
        {"raw bytes", "\x3A\x02\x01\xFF", {}, "7: <01ff>"},
        {"long raw bytes",
         "\x3A\xAC\x02" + longRaw,
         {},
         "7: <" + hexOf(longRaw.substr(0, 256)) + "\u2026 300 bytes>"},
        {"tag 0", "\x08\x01\x00\x01"s, {}, std::nullopt},
        {"group", "\x08\x01\x0B", {}, std::nullopt},
        {"group after a field, cut", "\x08\x01\x0B", {.cut = true}, "1: 1"},
        {"bad first field, cut", "\x0B", {.cut = true}, std::nullopt},
        {"length past the end", "\x12\x05hi", {}, std::nullopt},
        {"fixed32 past the end, cut", "\x08\x01\x2D\x0A", {.cut = true}, "1: 1"},
        {"field 70000 guessed", "\x80\x97\x22\x01", {.guessed = true}, std::nullopt},
        {"field 70000 declared", "\x80\x97\x22\x01", {}, "70000: 1"},
        {"empty", "", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitm::decodeProtobuf(c.bytes, c.reading), c.dump);
    }
}

TEST(MitmProtobuf, NestingStopsAtDepthSixteen)
{
    // Each level wraps the one inside in field 1; past the bound a level stays raw bytes.
    std::string message = "\x08\x01";
    for (int level = 0; level < 17; ++level)
        message = "\x0A" + std::string(1, char(message.size())) + message;
    const std::string dump = mitm::decodeProtobuf(message).value();
    EXPECT_NE(dump.find("1: <"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("1: 1\n"), std::string::npos) << dump;
}

TEST(MitmProtobuf, AgreesWithProtocOnAnEncodedMessage)
{
    QTemporaryDir folder;
    test_support::writeFile(folder.filePath("shop.proto"), R"(syntax = "proto3";
message Item { int32 count = 1; string label = 2; }
message Order {
  uint64 id = 1;
  string note = 2;
  fixed32 weight = 3;
  fixed64 stamp = 4;
  Item item = 5;
  sint32 delta = 6;
  double price = 8;
  repeated Item items = 9;
}
)");
    // Strings start with a letter whose low three bits are a wire type of 6 or 7, so that
    // neither reader can take them for nested messages.
    const QByteArray text = R"(id: 150 note: "fog lights" weight: 7 stamp: 1234567890123
item { count: 3 label: "gold" } delta: -2 price: 1.5
items { count: 1 label: "oak" } items { count: 2 label: "van" })";
    const std::string encoded = runProtoc({"--encode=Order", "shop.proto"}, text, folder.path());
    ASSERT_FALSE(encoded.empty());
    const std::string raw =
        runProtoc({"--decode_raw"}, QByteArray::fromStdString(encoded), folder.path());
    EXPECT_EQ(mitm::decodeProtobuf(encoded).value_or("") + "\n", raw);
}

TEST(MitmProtobuf, DumpsEveryGrpcMessage)
{
    const std::string one = "\x08\x96\x01";
    const std::string two = "\x12\x02hi";
    struct Case {
        const char* name;
        std::string body;
        bool truncated;
        std::optional<std::string> dump;
    };
    const Case cases[] = {
        {"two messages", frame(one) + frame(two), false, "# 1\n1: 150\n# 2\n2: \"hi\""},
        {"compressed", frame(gzipped(one), 1), false, "# 1\n1: 150"},
        {"trailers", frame(one) + frame(" grpc-status: 0\r\n", 0x80), false,
         "# 1\n1: 150\n# 2\ngrpc-status: 0"},
        {"not protobuf", frame("\x0B\x01"), false, "# 1\n<0b01>"},
        {"compressed but not inflatable", frame("\x1F\x8B\x00"s, 1), false, "# 1\n<1f8b00>"},
        {"truncated in the last message", frame(one) + frame(two).substr(0, 6), true,
         "# 1\n1: 150"},
        {"cut without truncation", frame(one) + frame(two).substr(0, 6), false, std::nullopt},
        {"a stray byte", frame(one) + "x", false, std::nullopt},
        {"a stray byte in a truncated body", frame(one) + "x", true, "# 1\n1: 150"},
        {"no whole message", frame(one).substr(0, 4), true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitm::decodeGrpc(c.body, c.truncated), c.dump);
    }
}

TEST(MitmProtobuf, AGrpcMessageBeyondTheInflateBudgetShowsItsCompressedBytes)
{
    // Field 1 holding 7 MiB of bytes, then a message that inflates to 2 MiB: together they
    // pass the 8 MiB one body may inflate to.
    const std::size_t firstSize = 7 * 1024 * 1024;
    const std::string first = gzipped("\x0A\x80\x80\xC0\x03" + std::string(firstSize, '\xFF'));
    const std::string second = gzipped(std::string(2 * 1024 * 1024, 'b'));
    const std::string inflatedSecond = "<" + hexOf(std::string(256, 'b')) + "\u2026 2097152 bytes>";
    const std::string compressedSecond =
        "<" + hexOf(second.substr(0, 256)) + "\u2026 " + std::to_string(second.size()) + " bytes>";

    EXPECT_EQ(mitm::decodeGrpc(frame(second, 1), false), "# 1\n" + inflatedSecond);
    const std::string dump = mitm::decodeGrpc(frame(first, 1) + frame(second, 1), false).value();
    EXPECT_EQ(dump, "# 1\n1: <" + hexOf(std::string(256, '\xFF')) + "\u2026 " +
                        std::to_string(firstSize) + " bytes>\n# 2\n" + compressedSecond);
}

TEST(InflateLimited, InflatesZlibAndGzipWithinTheLimit)
{
    const std::string text(1000, 'z');
    const std::string gzip = gzipped(text);
    uLongf size = compressBound(uLong(text.size()));
    std::string zlib(size, '\0');
    ASSERT_EQ(compress(reinterpret_cast<Bytef*>(zlib.data()), &size,
                       reinterpret_cast<const Bytef*>(text.data()), uLong(text.size())),
              Z_OK);
    zlib.resize(size);
    EXPECT_EQ(inflateLimited(gzip, 1000), text);
    EXPECT_EQ(inflateLimited(zlib, 1000), text);
    EXPECT_EQ(inflateLimited(gzip, 999), std::nullopt);
    EXPECT_EQ(inflateLimited(gzip.substr(0, gzip.size() - 4), 2000), std::nullopt);
    EXPECT_EQ(inflateLimited("plain text", 2000), std::nullopt);
}

} // namespace
} // namespace common
