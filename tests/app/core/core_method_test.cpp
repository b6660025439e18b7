/*
 * Pins down what passes between the app and the core: method names, the JSON of calls and
 * responses, the frames that carry them and the path of the local socket. Calls are written as
 * text that must equal the dump of their JSON, and responses are read back with a usable error
 * told apart from a malformed one. FrameReader keeps bytes until a whole frame is there, then
 * hands out one payload for each call of next.
 */
#include "app/core/core_method.h"
#include "app/core/core_method_messages.h"
#include "app/core/pipe_address.h"
#include "app/core/pipe_frame.h"
#include "app/models/record/coded_failure.h"

#include <QBuffer>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>
#include <vector>

#ifndef _WIN32
#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>
#endif

namespace core {
namespace {

TEST(CoreMethod, HasFiftySevenUniqueWireNamesThatReadBack)
{
    // A set drops duplicates, so a size of 57 proves the names distinct as well as counted.
    std::set<std::string_view> names;
    for (CoreMethod method : allCoreMethods()) {
        names.insert(wireName(method));
        EXPECT_EQ(coreMethodFromWireName(wireName(method)), method);
    }
    EXPECT_EQ(names.size(), 57u);
    EXPECT_EQ(wireName(CoreMethod::ProxyTestDelay), "proxy.testDelay");
    EXPECT_EQ(wireName(CoreMethod::Message), "message");
    EXPECT_THROW((void)coreMethodFromWireName("core.nope"), records::CodedFailure);
}

TEST(CoreMethodCall, WritesNullArgumentsAndOmitsAbsentId)
{
    // Null arguments keep their key with the value null, while an absent id leaves no key at all.
    EXPECT_EQ((CoreMethodCall{std::string("1"), CoreMethod::CoreGc, nullptr}.toJson().dump()),
              R"({"id":"1","method":"core.gc","arguments":null})");
    EXPECT_EQ((CoreMethodCall{std::nullopt, CoreMethod::CoreGc, nullptr}.toJson().dump()),
              R"({"method":"core.gc","arguments":null})");
    EXPECT_THROW((void)CoreMethodCall::fromJson(records::Json::parse(R"({"method":"x.y"})")),
                 records::CodedFailure);
}

TEST(CoreMethodCall, WritesTheTextOfItsJsonByteForByte)
{
    struct Case {
        const char* name;
        CoreMethodCall call;
    };
    // The rows aim at places where hand-written text could part from a JSON dump: quotes,
    // backslashes, control bytes, letters outside ASCII, nested values and key order.
    const Case cases[] = {
        {"no id, no arguments", {std::nullopt, CoreMethod::CoreGc, nullptr}},
        {"a quote", {std::string(R"(a"b)"), CoreMethod::CoreGc, nullptr}},
        {"a backslash", {std::string(R"(a\b)"), CoreMethod::CoreGc, nullptr}},
        {"an id to escape", {std::string("a\"b\\c\n\x01\u00e9"), CoreMethod::ProxyList, nullptr}},
        {"nested arguments",
         {std::string("7"), CoreMethod::ProxySelect,
          records::Json::parse(
              R"({"z":[1,2.5,"x\ty"],"a":{"b":null,"c":true},"n":-18446744073})")}},
        {"text arguments", {std::string("8"), CoreMethod::ConfigSetup, "line\none"}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(testCase.call.toText(), testCase.call.toJson().dump());
    }
}

TEST(CoreMethodResponse, TellsProperMissingAndMalformedErrorsApart)
{
    struct Case {
        const char* name;
        const char* json;
        bool error;
        bool malformed;
    };
    // An explicit null counts as no error. An error of the wrong shape sets only the malformed
    // flag, so a caller that looks at error alone would take such a reply for a success.
    const Case cases[] = {
        {"absent", R"({"id":"1","result":3})", false, false},
        {"null", R"({"id":"1","result":3,"error":null})", false, false},
        {"proper", R"({"id":"1","error":{"code":"c","message":"m","details":[1]}})", true, false},
        {"text", R"({"id":"1","error":"broken"})", false, true},
        {"numeric code", R"({"id":"1","error":{"code":1,"message":"m"}})", false, true},
        {"no message", R"({"id":"1","error":{"code":"c"}})", false, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto response = CoreMethodResponse::fromJson(records::Json::parse(testCase.json));
        EXPECT_EQ(response.error.has_value(), testCase.error);
        EXPECT_EQ(response.hasMalformedError, testCase.malformed);
    }
    const auto proper = CoreMethodResponse::fromJson(
        records::Json::parse(R"({"id":"1","error":{"code":"c","message":"m","details":[1]}})"));
    // The response was read without a result, and writing it adds the key with null.
    EXPECT_EQ(proper.toJson().dump(),
              R"({"id":"1","result":null,"error":{"code":"c","message":"m","details":[1]}})");
}

TEST(PipeFrame, CutsAStreamIntoFramesAndStopsAtAnOversizedLength)
{
    FrameReader reader;
    const QByteArray stream = encodeFrame("{\"a\":1}") + encodeFrame("{}");
    // Five bytes cannot hold the first frame, whose payload alone takes seven, so next must answer
    // with nothing and keep the bytes for later.
    reader.append(stream.left(5));
    EXPECT_FALSE(reader.next());
    reader.append(stream.mid(5));
    EXPECT_EQ(reader.next(), QByteArray("{\"a\":1}"));
    EXPECT_EQ(reader.next(), QByteArray("{}"));
    EXPECT_FALSE(reader.next());

    FrameReader oversized;
    // The size is given because the bytes contain zeros, at which a plain C string would end. No
    // payload follows: the length alone is enough to refuse the stream.
    oversized.append(QByteArray("\x04\x00\x00\x01", 4));
    EXPECT_FALSE(oversized.next());
    EXPECT_TRUE(oversized.isOversized());
}

// A frame that fills the buffer alone leaves as the buffer itself: what comes after it must
// start a buffer of its own, whole or cut anywhere.
TEST(PipeFrame, ReadsFramesFromADeviceWhetherTheyComeAloneOrCut)
{
    const QByteArray first = encodeFrame("{\"id\":\"1\"}");
    const QByteArray second = encodeFrame("[2]");
    const QByteArray stream = first + second + first;
    // Both ends are included: a cut at 0 or at the full size makes one part empty and delivers the
    // stream in one piece.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        // The reader outlives both devices of a pass, so a frame begun in the first part has to be
        // finished from the second.
        FrameReader reader;
        std::vector<QByteArray> frames;
        for (const QByteArray& part : {stream.left(cut), stream.mid(cut)}) {
            QBuffer device;
            device.setData(part);
            ASSERT_TRUE(device.open(QIODevice::ReadOnly));
            reader.readAvailable(device);
            EXPECT_TRUE(device.atEnd());
            while (auto frame = reader.next())
                frames.push_back(*frame);
        }
        EXPECT_EQ(frames, (std::vector<QByteArray>{"{\"id\":\"1\"}", "[2]", "{\"id\":\"1\"}"}));
    }
}

TEST(PipeAddress, PutsTheSocketInThisAccountsRuntimeFolder)
{
    const QString address =
        QStringLiteral(R"(\\.\pipe\PelaxonCore_0123456789abcdef0123456789abcdef)");
#ifdef _WIN32
    // On Windows the pipe name is already the address and passes through unchanged.
    EXPECT_EQ(localSocketPath(address), address);
#else
    const QString uid = QString::number(::geteuid());
    const QFileInfo userRoot(QStringLiteral("/run/user/") + uid);
    const passwd* account = ::getpwuid(::geteuid());
    const QFileInfo home(QFile::decodeName(account != nullptr ? account->pw_dir : ""));
    // The 59 is the length of what follows the home path: 9 for the folder with its slash, 13 for
    // the next slash and the name's prefix, 32 hex digits and 5 for the ending. A home path of 48
    // characters thus just fits into 107, and one of 49 does not.
    const bool homeIsOwn = home.isAbsolute() && home.isDir() && home.ownerId() == ::geteuid() &&
                           !(home.permissions() & (QFile::WriteGroup | QFile::WriteOther)) &&
                           home.filePath().size() + 59 <= 107;
    // The order of choice matters: the account's own runtime folder first, then a home folder that
    // passed the checks above, and the folder under /tmp last.
    const QString folder = userRoot.isDir() && userRoot.ownerId() == ::geteuid()
                               ? userRoot.filePath() + QStringLiteral("/pelaxon")
                           : homeIsOwn
                               ? QDir::cleanPath(home.filePath() + QStringLiteral("/.pelaxon"))
                               : QStringLiteral("/tmp/pelaxon-") + uid;
    EXPECT_EQ(localSocketPath(address),
              folder + QStringLiteral("/PelaxonCore_0123456789abcdef0123456789abcdef.sock"));
    // The path the helper resolved for a core it starts.
    const QString resolved = folder + QStringLiteral("/PelaxonCore_0.sock");
    // A path that is already resolved must come back as it is, not be placed in the folder a
    // second time.
    EXPECT_EQ(localSocketPath(resolved), resolved);
#endif
}

} // namespace
} // namespace core
