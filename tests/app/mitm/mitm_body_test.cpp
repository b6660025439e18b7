#include "app/mitm/mitm_body.h"
#include "app/models/record/coded_failure.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace common {
namespace {

using models::Language;
using models::MitmBodyContent;
using models::MitmBodyFormat;
using models::MitmBodyKind;

models::MitmBody bodyOf(const std::string& bytes, bool truncated = false, std::string encoding = {})
{
    return {QByteArray::fromStdString(bytes).toBase64().toStdString(), truncated,
            std::move(encoding)};
}

std::string lines(int count)
{
    std::string text;
    for (int line = 1; line <= count; ++line)
        text += "line " + std::to_string(line) + (line < count ? "\n" : "");
    return text;
}

// 200 characters of text holding count form feeds.
std::string withFormFeeds(int count)
{
    std::string text(200 - count, 'a');
    for (int index = 0; index < count; ++index)
        text.insert(std::size_t(index) * 50, "\f");
    return text;
}

int replacementsIn(const std::string& text)
{
    int count = 0;
    for (std::size_t at = text.find("\uFFFD"); at != std::string::npos;
         at = text.find("\uFFFD", at + 1))
        ++count;
    return count;
}

TEST(MitmBody, ReadsEachKindOfBody)
{
    struct Case {
        const char* name;
        models::MitmBody body;
        std::string contentType;
        MitmBodyKind kind;
        Language language = Language::Text;
        std::string charset = {};
        std::string undecodedEncoding = {};
        MitmBodyFormat format = MitmBodyFormat::Plain;
        std::optional<std::string> text = std::nullopt;
    };
    const std::string gbkHello = "\xC4\xE3\xBA\xC3";
    const std::string metaTag = "<meta charset=\"windows-1251\">";
    const std::string xmlHead = "<?xml version='1.0' encoding='ISO-8859-5'?>";
    const Case cases[] = {
        {"a coding the core kept wins over the type", bodyOf("{}", false, "br"), "application/json",
         MitmBodyKind::Binary, Language::Text, "", "br"},
        {"png", bodyOf("\x89PNG\r\n"), "image/png", MitmBodyKind::Image},
        {"svg is markup", bodyOf("<svg/>"), "image/svg+xml", MitmBodyKind::Text, Language::Xml, "",
         "", MitmBodyFormat::Plain, "<svg/>"},
        {"gbk label", bodyOf(gbkHello), "text/html; charset=GBK", MitmBodyKind::Binary,
         Language::Text, "gbk"},
        {"utf-8 label is no charset", bodyOf("<p>é</p>"), "text/html; charset=UTF-8",
         MitmBodyKind::Text, Language::Xml, "", "", MitmBodyFormat::Plain, "<p>é</p>"},
        {"meta tag in the head", bodyOf(metaTag + "\xC0\xC1"), "text/html", MitmBodyKind::Binary,
         Language::Text, "windows-1251"},
        {"meta tag past the head", bodyOf(std::string(1024, ' ') + metaTag + "\xC0"), "text/html",
         MitmBodyKind::Binary},
        {"xml declaration without a type", bodyOf(xmlHead), "", MitmBodyKind::Text, Language::Text,
         "iso-8859-5", "", MitmBodyFormat::Plain, xmlHead},
        {"a NUL is not text", bodyOf(std::string("a\0b", 3)), "text/plain", MitmBodyKind::Binary},
        {"three form feeds in 200 are too many", bodyOf(withFormFeeds(3)), "text/plain",
         MitmBodyKind::Binary},
        {"json told by its bracket", bodyOf(" \n[1,{\"a\":{},\"b\":[]}]"), "", MitmBodyKind::Text,
         Language::Json, "", "", MitmBodyFormat::Plain,
         "[\n  1,\n  {\n    \"a\": {},\n    \"b\": []\n  }\n]"},
        {"json keeps other characters", bodyOf("{\"k\":\"日本\"}"), "application/json",
         MitmBodyKind::Text, Language::Json, "", "", MitmBodyFormat::Plain,
         "{\n  \"k\": \"日本\"\n}"},
        {"malformed json stays as sent", bodyOf("{\"a\":"), "application/json; charset=utf-8",
         MitmBodyKind::Text, Language::Json, "", "", MitmBodyFormat::Plain, "{\"a\":"},
        {"script", bodyOf("let a"), "application/ecmascript", MitmBodyKind::Text,
         Language::JavaScript, "", "", MitmBodyFormat::Plain, "let a"},
        {"a cut body keeps its broken tail", bodyOf("h\xC3", true), "text/plain",
         MitmBodyKind::Text, Language::Text, "", "", MitmBodyFormat::Plain, "h\uFFFD"},
        {"a whole body must be UTF-8", bodyOf("h\xC3"), "text/plain", MitmBodyKind::Binary},
        {"declared protobuf", bodyOf("\x08\x96\x01"), "application/x-protobuf", MitmBodyKind::Text,
         Language::Text, "", "", MitmBodyFormat::Protobuf, "1: 150"},
        {"guessed protobuf", bodyOf("\x08\x96\x01"), "", MitmBodyKind::Text, Language::Text, "", "",
         MitmBodyFormat::Protobuf, "1: 150"},
        {"a guess with field 70000 stays binary", bodyOf("\x80\x97\x22\x01"),
         "application/octet-stream", MitmBodyKind::Binary},
        {"no guess for a cut body", bodyOf("\x08\x96\x01", true), "", MitmBodyKind::Binary},
        {"a failed protobuf read falls back to text", bodyOf("plain"), "application/protobuf",
         MitmBodyKind::Text, Language::Text, "", "", MitmBodyFormat::Plain, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MitmBodyContent content = mitm::readMitmBody(c.body, c.contentType);
        EXPECT_EQ(content.kind, c.kind);
        EXPECT_EQ(content.bytes, c.body.bytes());
        EXPECT_EQ(content.truncated, c.body.truncated);
        EXPECT_EQ(content.language, c.language);
        EXPECT_EQ(content.charset, c.charset);
        EXPECT_EQ(content.undecodedEncoding, c.undecodedEncoding);
        EXPECT_EQ(content.format, c.format);
        EXPECT_EQ(content.text, c.text.value_or(""));
        EXPECT_EQ(content.preview, c.text.value_or(""));
    }
}

TEST(MitmBody, StrayControlCharactersBecomeReplacementsUpToOneInAHundred)
{
    const MitmBodyContent content = mitm::readMitmBody(bodyOf(withFormFeeds(2)), "text/plain");
    EXPECT_EQ(content.kind, MitmBodyKind::Text);
    EXPECT_EQ(replacementsIn(content.text), 2);
    EXPECT_EQ(content.text.find('\f'), std::string::npos);

    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // Lengths count UTF-16 units, so a character outside the basic plane counts twice.
    const Case cases[] = {
        {"one in 100", "\x01" + std::string(99, 'a'), true},
        {"two in 100", "\x01\x02" + std::string(98, 'a'), false},
        {"one in 50", "\x01" + std::string(49, 'a'), false},
        {"one in 100 with wide characters", "\x01" + std::string(91, 'a') + "😀😀😀😀", true},
        {"a NUL alone", std::string("\0", 1) + std::string(500, 'a'), false},
        {"tab, line feed and return are text", "a\tb\r\nc", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitm::sanitizeText(c.text).has_value(), c.accepted);
    }
}

TEST(MitmBody, ThePreviewStopsAtThirtyLinesOrThreeThousandCharacters)
{
    struct Case {
        const char* name;
        std::string text;
        std::string preview;
    };
    const std::string wide = "é" + std::string(2998, 'a') + "😀";
    const Case cases[] = {
        {"31 lines", lines(31), lines(30)},
        {"30 lines", lines(30), lines(30)},
        {"one long line", std::string(5000, 'x'), std::string(3000, 'x')},
        {"a wide character is not split", wide, "é" + std::string(2998, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mitm::bodyPreview(c.text), c.preview);
    }
    const MitmBodyContent content = mitm::readMitmBody(bodyOf(lines(31)), "text/plain");
    EXPECT_EQ(content.text, lines(31));
    EXPECT_EQ(content.preview, lines(30));
}

TEST(MitmBody, ConvertedTextReplacesABinaryContentUnlessItIsNoText)
{
    const MitmBodyContent binary =
        mitm::readMitmBody(bodyOf("\xC0\xC1", true), "application/json; charset=windows-1251");
    ASSERT_EQ(binary.charset, "windows-1251");

    const MitmBodyContent text = mitm::readMitmCharsetText(
        binary, "{\"a\":\"АБ\"}", "application/json; charset=windows-1251");
    EXPECT_EQ(text.kind, MitmBodyKind::Text);
    EXPECT_EQ(text.text, "{\n  \"a\": \"АБ\"\n}");
    EXPECT_EQ(text.language, Language::Json);
    EXPECT_EQ(text.bytes, binary.bytes);
    EXPECT_TRUE(text.truncated);
    EXPECT_EQ(text.charset, "");

    EXPECT_EQ(mitm::readMitmCharsetText(binary, "\x01\x02", "text/plain"), binary);
}

TEST(MitmBody, DataThatIsNotBase64FailsTheRead)
{
    EXPECT_THROW((void)mitm::readMitmBody({"not base64!", false, ""}, "text/plain"),
                 records::CodedFailure);
}

TEST(MitmBody, JsonNestedPastTheBoundIsShownAsSent)
{
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    EXPECT_EQ(mitm::readMitmBody(bodyOf(deep), "application/json").text, deep);
}

} // namespace
} // namespace common
