/*
 * Checks how captured exchanges and their bodies are read from the core and kept up to date. The
 * list and the single exchange are polled on virtual time while they are watched and unfinished. A
 * body is read on demand: it is decoded from base64, given to a reader that either makes text of
 * it or names a charset, and in the latter case converted and given to the reader's second
 * function. The fixture replaces the reader and the conversion with simple ones, and two tests use
 * the real ones instead.
 */
#include "app/providers/mitm_capture.h"

#include "app/common/common_print.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"

#include "app/models/record/coded_failure.h"
#include "reactive/reactive.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace providers {
namespace {

using namespace std::chrono_literals;
using core::CoreMethod;
using records::Json;

// Builds the core's answer for a list with one exchange. The list is final only when it is closed
// and its exchange is no longer pending, so the two flags are set separately.
Json exchangeList(bool closed, bool pending)
{
    return {{"capturing", !closed},
            {"exchanges", Json::array({{{"id", 7},
                                        {"start", "2026-05-01T08:00:00.000Z"},
                                        {"pending", pending},
                                        {"url", "https://a.test/"}}})},
            {"closed", closed}};
}

Json exchange(bool pending)
{
    return {{"id", 7}, {"start", "2026-05-01T08:00:00.000Z"}, {"pending", pending}};
}

// A reader that makes text of every body and leaves the charset of a "text/plain; charset=gbk"
// side to be converted; the converted text is taken as it is.
mitm::MitmBodyReader labellingReader()
{
    return {[](const mitm::MitmBodyInput& input) {
                models::MitmBodyContent content;
                content.bytes = input.body.bytes();
                content.truncated = input.body.truncated;
                // A charset set on the content is the request for a conversion. The kind stays at
                // its default here, because the text is not known yet.
                if (input.contentType.ends_with("charset=gbk")) {
                    content.charset = "gbk";
                } else {
                    content.kind = models::MitmBodyKind::Text;
                    content.text = content.bytes;
                }
                return content;
            },
            [](const mitm::MitmCharsetInput& input) {
                models::MitmBodyContent content = input.content;
                content.kind = models::MitmBodyKind::Text;
                content.text = input.converted;
                // An empty charset marks the conversion as done; a label left in place means the
                // body is still as it was read.
                content.charset.clear();
                return content;
            }};
}

class MitmCaptureTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    MitmCaptureTest()
    {
        // Keeps the payload of each log line unfiltered, so a test that expects one line also
        // proves that nothing else was logged.
        common::commonPrint().setSink(
            [this](const models::Log& log) { logs.push_back(log.payload); });
    }
    // The sink writes to logs through this, so it is removed before the members are destroyed.
    ~MitmCaptureTest() override { common::commonPrint().setSink({}); }

    [[nodiscard]] std::size_t callsOf(CoreMethod method) const
    {
        return core.argumentsOf(method).size();
    }

    // Lets the clock pass and the reads it started finish.
    void pass(reactive::Milliseconds time)
    {
        timers.advance(time);
        test_support::drainIdle();
    }

    // The reader with a conversion that answers by label: "gbk" converts, "lost" gives none,
    // anything else fails.
    std::shared_ptr<const MitmBodyDecoding> decodingWith(mitm::MitmBodyReader reader)
    {
        return std::make_shared<const MitmBodyDecoding>(
            MitmBodyDecoding{std::move(reader),
                             [this](QByteArray, QString label,
                                    core::Lossy lossy) -> QCoro::Task<std::optional<QByteArray>> {
                                 // Recorded before the label is looked at, so conversions that
                                 // give nothing or fail are listed too.
                                 conversions.emplace_back(label.toStdString(), lossy);
                                 if (label == u"gbk")
                                     co_return QByteArray("你好");
                                 if (label == u"lost")
                                     co_return std::nullopt;
                                 throw std::runtime_error("no such charset");
                             }});
    }

    std::vector<std::string> logs;
    std::vector<std::pair<std::string, core::Lossy>> conversions;
    // The body decoding is built while this member is initialised, but its lambda writes to
    // conversions only when it is called.
    reactive::Container container{
        {coreHandlerProvider.overrideWithValue(&core), mitmFeatureProvider.overrideWithValue(true),
         mitmBodyDecodingProvider.overrideWithValue(decodingWith(labellingReader()))},
        timers};
};

TEST_F(MitmCaptureTest, WithInterceptionNotBuiltInNothingIsAskedOfTheCore)
{
    // Leaves the interception switch at its default, unlike the fixture's container. The providers
    // then answer with an empty, final list and with no value, and the core sees no call at all.
    reactive::Container idle{{coreHandlerProvider.overrideWithValue(&core)}, timers};
    const models::MitmExchangeList list = outcome(idle.future(mitmExchangesProvider("c1")))->get();
    EXPECT_TRUE(list.exchanges.empty());
    EXPECT_TRUE(list.isFinal());
    EXPECT_FALSE(outcome(idle.future(mitmExchangeProvider(7)))->get());
    EXPECT_FALSE(outcome(idle.future(mitmBodyProvider({7, "text/plain", true})))->get());
    EXPECT_TRUE(core.calls.empty());
}

TEST_F(MitmCaptureTest, AnOpenCaptureIsReadEveryTwoSecondsUntilItIsFinalOrUnwatched)
{
    // The core gives these answers one per call, in order. The list is open, then closed with a
    // pending exchange, then final; the single exchange is pending, then done.
    core.queued[CoreMethod::MitmExchanges] = {exchangeList(false, false), exchangeList(true, true),
                                              exchangeList(true, false)};
    core.queued[CoreMethod::MitmExchange] = {exchange(true), exchange(false)};
    auto list = container.listen(mitmExchangesProvider("c1"), [](const auto*, const auto&) {});
    auto one = container.listen(mitmExchangeProvider(7), [](const auto*, const auto&) {});
    test_support::drainIdle();
    EXPECT_EQ(core.argumentsOf(CoreMethod::MitmExchanges).at(0), (Json{{"id", "c1"}}));

    // One millisecond short of the interval nothing is read again; the next millisecond starts the
    // second read of both.
    pass(1999ms);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchanges), 1u);
    pass(1ms);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchanges), 2u);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchange), 2u);
    // Closed, but an exchange is still pending.
    pass(2000ms);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchanges), 3u);
    EXPECT_TRUE(container.read(mitmExchangesProvider("c1")).data()->isFinal());
    // Three more intervals pass with both still watched, so it is the finished state that stops
    // the reads.
    pass(6000ms);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchanges), 3u);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchange), 2u);

    core.queued[CoreMethod::MitmExchanges] = {exchangeList(false, false)};
    auto other = container.listen(mitmExchangesProvider("c2"), [](const auto*, const auto&) {});
    test_support::drainIdle();
    // Dropping the handle ends the watch. The capture is still open, so without this the next four
    // seconds would bring two more reads.
    other = {};
    pass(4000ms);
    EXPECT_EQ(callsOf(CoreMethod::MitmExchanges), 4u);
}

TEST_F(MitmCaptureTest, ABodyIsReadAndConvertedFromItsCharsetWhenThatWorks)
{
    struct Case {
        const char* name;
        Json answer;
        std::string contentType;
        std::optional<std::string> text;
        std::optional<std::string> charset;
    };
    const Json hello = {{"data", "aGVsbG8="}, {"truncated", true}};
    const Json gbk = {{"data", "xOO6ww=="}};
    const Case cases[] = {
        {"no body", nullptr, "text/plain", std::nullopt, std::nullopt},
        {"text as read", hello, "text/plain", "hello", ""},
        {"converted", gbk, "text/plain; charset=gbk", "你好", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core.answers[CoreMethod::MitmBody] = c.answer;
        const auto content =
            outcome(container.future(mitmBodyProvider({7, c.contentType, true})))->get();
        // Must stop the test on a mismatch, since the expected text and charset are dereferenced
        // below whenever there is content.
        ASSERT_EQ(content.has_value(), c.text.has_value());
        if (content) {
            EXPECT_EQ(content->text, *c.text);
            EXPECT_EQ(content->charset, *c.charset);
        }
    }
    EXPECT_EQ(core.argumentsOf(CoreMethod::MitmBody).back(), (Json{{"id", 7}, {"response", true}}));
    // Only the gbk case asked for a conversion; text that was readable at once never reaches it.
    EXPECT_EQ(conversions,
              (std::vector<std::pair<std::string, core::Lossy>>{{"gbk", core::Lossy::No}}));
}

TEST_F(MitmCaptureTest, ForeignCharsetsReadAsTheirTextThroughTheNativeTranscoder)
{
    // Does not replace the body decoding, so the real reader and transcoder run here.
    reactive::Container decoding{
        {coreHandlerProvider.overrideWithValue(&core), mitmFeatureProvider.overrideWithValue(true)},
        timers};
    struct Case {
        const char* name;
        QByteArray bytes;
        std::string contentType;
        models::MitmBodyKind kind;
        std::string text;
        std::string charset;
    };
    // A hex escape takes in all hex digits that follow it, so the character after the last escape
    // must not be one; here it is "<".
    const QByteArray cyrillic = "<meta charset=windows-1251><p>\xCF\xF0\xE8\xE2\xE5\xF2</p>";
    const Case cases[] = {
        {"gbk", "\xC4\xE3\xBA\xC3", "text/plain; charset=GBK", models::MitmBodyKind::Text, "你好",
         ""},
        {"windows-1251 from markup", cyrillic, "text/html", models::MitmBodyKind::Text,
         "<meta charset=windows-1251><p>Привет</p>", ""},
        {"converted but still no text", "\x01\x02\xC0", "text/plain; charset=windows-1251",
         models::MitmBodyKind::Binary, "", "windows-1251"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core.answers[CoreMethod::MitmBody] = Json{{"data", c.bytes.toBase64().toStdString()}};
        const auto content =
            outcome(decoding.future(mitmBodyProvider({9, c.contentType, true})))->get();
        ASSERT_TRUE(content);
        EXPECT_EQ(content->kind, c.kind);
        EXPECT_EQ(content->text, c.text);
        EXPECT_EQ(content->charset, c.charset);
        // The original bytes are kept in each case, whether or not the body was converted.
        EXPECT_EQ(content->bytes, c.bytes.toStdString());
    }
}

TEST_F(MitmCaptureTest, ACharsetThatCannotBeConvertedLeavesTheBodyAsRead)
{
    const mitm::MitmBodyReader reader = labellingReader();
    // The two ways a conversion can end without text: "lost" gives no value, "klingon" throws.
    // Each label gets its own container, with a reader that puts the label on whatever it read.
    for (const std::string label : {"lost", "klingon"}) {
        SCOPED_TRACE(label);
        reactive::Container labelled{{coreHandlerProvider.overrideWithValue(&core),
                                      mitmFeatureProvider.overrideWithValue(true),
                                      mitmBodyDecodingProvider.overrideWithValue(decodingWith(
                                          {[label, reader](const mitm::MitmBodyInput& input) {
                                               models::MitmBodyContent content = reader.read(input);
                                               content.charset = label;
                                               return content;
                                           },
                                           reader.readCharsetText}))},
                                     timers};
        core.answers[CoreMethod::MitmBody] = Json{{"data", "aGk="}, {"truncated", true}};
        const auto content = outcome(labelled.future(mitmBodyProvider({8, "", false})))->get();
        ASSERT_TRUE(content);
        // The label that is still set tells the caller that the body was not converted.
        EXPECT_EQ(content->charset, label);
        EXPECT_EQ(content->bytes, "hi");
    }
    // This truncated body is converted with Lossy::Yes, where the complete gbk body above went
    // with Lossy::No.
    EXPECT_EQ(conversions.back(),
              (std::pair<std::string, core::Lossy>{"klingon", core::Lossy::Yes}));
    // Only the thrown error is logged; a conversion that gives no value passes silently.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs[0].ends_with("Reading klingon failed: no such charset")) << logs[0];
}

TEST(MitmBodyReader, ACodedBodyStaysItsBytes)
{
    // The real reader, called directly without a container or a core.
    const mitm::MitmBodyReader reader = mitm::mitmBodyReader();
    const models::MitmBodyContent content =
        reader.read({{"aGk=", true, "br"}, "text/html; charset=utf-8"});
    // The content type promises text, but the body still has its "br" coding, so it stays binary.
    // Only the base64 layer is removed, and the coding is reported in undecodedEncoding.
    EXPECT_EQ(content.kind, models::MitmBodyKind::Binary);
    EXPECT_EQ(content.bytes, "hi");
    EXPECT_TRUE(content.truncated);
    EXPECT_EQ(content.undecodedEncoding, "br");
    // Data that is not base64 is an error, not an empty body.
    EXPECT_THROW(reader.read({{"not base64!", false, ""}, ""}), records::CodedFailure);
}

TEST_F(MitmCaptureTest, TheExportWarningStaysAcknowledgedWhileNothingWatchesIt)
{
    EXPECT_FALSE(container.read(mitmExportWarnedProvider));
    // No listener exists between this call and the next read, so the flag has to survive without
    // one.
    container.notifier(mitmExportWarnedProvider)->acknowledge();
    EXPECT_TRUE(container.read(mitmExportWarnedProvider));
}

} // namespace
} // namespace providers
