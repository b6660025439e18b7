/*
 * Checks how a downloaded bootstrap document is turned into an envelope of ciphertext and schema
 * version. The parser accepts JSON, JSONP, HTML and bare or quoted base64, and reports which form
 * it recognised as the parse path. The later tests call the helpers for JSON, base64 and HTML
 * directly, where their edge cases are easier to reach than through a whole document.
 */
#include "app/xboard/models/bootstrap_document.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

// 28 bytes: the smallest sealed box, in standard padded base64.
const std::string kCipher = QByteArray(28, '\x7f').toBase64().toStdString();

// Writes the FF FE mark and then each UTF-16 unit with its low byte first, so "{" (U+007B) becomes
// 7B 00.
QByteArray utf16LittleEndianWithMark(const QString& text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

TEST(BootstrapDocument, ReadsEachFormUnderItsParsePath)
{
    const std::string json = R"({"schema_version": 3, "encrypted": ")" + kCipher + R"("})";
    struct Case {
        const char* name;
        QByteArray document;
        const char* path;
        long long version;
    };
    const QByteArray cipher = QByteArray::fromStdString(kCipher);
    // Only the JSON forms carry a version, here 3; the other forms fall back to 1. In the raw row,
    // bytes of 0xfb encode to groups of "-_v7", so both url-safe characters occur, and 28 bytes
    // without padding give 38 characters. The line break is put inside the text to show that white
    // space is removed.
    const Case cases[] = {
        {"json", QByteArray::fromStdString(json), "json_envelope", 3},
        {"json with UTF-8 mark", "\xEF\xBB\xBF" + QByteArray::fromStdString(json), "json_envelope",
         3},
        {"json in UTF-16 LE with mark", utf16LittleEndianWithMark(QString::fromStdString(json)),
         "json_envelope", 3},
        {"jsonp with semicolon", "cb(" + QByteArray::fromStdString(json) + ");\n", "jsonp_wrapped",
         3},
        {"html body", "<html><body>\n" + cipher + "\n</body></html>", "html_wrapped", 1},
        {"raw base64 with breaks, url-safe, unpadded",
         QByteArray(28, '\xfb')
             .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
             .insert(10, "\r\n"),
         "raw_base64", 1},
        {"quoted", "\"" + cipher + "\"", "quoted_base64", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = parseBootstrapDocument(c.document);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->parsePath, c.path);
        EXPECT_EQ(result->envelope.schemaVersion, c.version);
    }
}

TEST(BootstrapDocument, PreferredElementWinsOverBody)
{
    // This text is 30 bytes long and would pass as ciphertext by itself, so only the preference
    // for the inner element can explain the result.
    const std::string other = QByteArray(30, '\x01').toBase64().toStdString();
    const QByteArray page = QByteArray::fromStdString("<BODY>" + other + "<PRE class=\"x\">" +
                                                      kCipher + "</PRE></BODY>");
    const auto result = parseBootstrapDocument(page);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->parsePath, "html_wrapped");
    EXPECT_EQ(result->envelope.encrypted, kCipher);
}

TEST(BootstrapDocument, JsonKeysMatchWithoutCaseAndVersionsReadAsTheyMay)
{
    struct Case {
        const char* name;
        std::string json;
        std::optional<long long> version;
    };
    // An absent version means that no envelope is expected. Version keys are tried in turn, and
    // the first one found decides: "v" with the text "abc" ends the search at 1, although
    // "version" holds 5. Ciphertext keys differ, since an object under "data" is passed over and
    // "payload" is used.
    const Case cases[] = {
        {"capitals", R"({"Data": "abc", "Version": "2"})", 2},
        {"v not a number", R"({"v": "abc", "payload": "abc"})", 1},
        {"walk stops at a bad text", R"({"v": "abc", "version": 5, "data": "abc"})", 1},
        {"fraction truncated", R"({"schema_version": 2.9, "cipher": "abc"})", 2},
        {"non-text candidate skipped", R"({"data": {"x": 1}, "payload": "abc"})", 1},
        {"only candidate is an object", R"({"encrypted": {"x": "abc"}})", std::nullopt},
        {"empty ciphertext", R"({"encrypted": ""})", std::nullopt},
        {"not an object", R"(["abc"])", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto envelope = envelopeFromJsonText(c.json);
        ASSERT_EQ(envelope.has_value(), c.version.has_value());
        if (envelope) {
            EXPECT_EQ(envelope->schemaVersion, *c.version);
        }
    }
}

TEST(BootstrapDocument, Base64NeedsASealedBoxWorthOfBytes)
{
    // 27 bytes encode to 36 characters without padding, so this text is valid base64 and fails on
    // its size alone.
    EXPECT_FALSE(envelopeFromBase64Text(QByteArray(27, '\x7f').toBase64().toStdString()));
    EXPECT_TRUE(envelopeFromBase64Text(QByteArray(28, '\x7f').toBase64().toStdString()));
    // A length of 4n + 1 gets three "=" and then fails the pattern.
    EXPECT_FALSE(envelopeFromBase64Text(kCipher.substr(0, 37)));
    EXPECT_FALSE(envelopeFromBase64Text("   \n "));
    EXPECT_FALSE(parseBootstrapDocument("not a document at all"));
    EXPECT_FALSE(parseBootstrapDocument(""));
}

TEST(BootstrapDocument, HtmlEntitiesDecodeInOrder)
{
    // Each replacement runs over the whole text in turn, so "&amp;lt;" ends as "<".
    EXPECT_EQ(decodeHtmlEntities("&amp;lt; &lt;&gt;&quot;&#39;"), "< <>\"'");
    EXPECT_EQ(unwrapHtml("<div><span>a &amp; b</span></div>"), QString("a & b"));
    // Text without tags gives no result, not the text itself.
    EXPECT_FALSE(unwrapHtml("no tags"));
}

} // namespace
} // namespace xbpanel
