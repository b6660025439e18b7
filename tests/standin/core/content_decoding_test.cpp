#include "standin/core/content_decoding.h"

#include "tests/support/zlib_packed.h"

#include <gtest/gtest.h>

#include <string>

namespace standin {
namespace {

QByteArray gzipped(const QByteArray& text)
{
    return QByteArray::fromStdString(test_support::zlibPacked(text.toStdString(), 15 + 16));
}

// Letters from a fixed generator, so that the packed form is not much smaller than the text.
QByteArray letters(qsizetype count)
{
    QByteArray text;
    std::uint32_t state = 12345;
    for (qsizetype index = 0; index < count; ++index) {
        state = state * 1103515245 + 12345;
        text.append(char('a' + (state >> 16) % 26));
    }
    return text;
}

TEST(ContentDecoding, UndoesKnownCodingsAndKeepsTheRest)
{
    const QByteArray text = letters(5000);
    const QByteArray packed = gzipped(text);
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray codings;
        qsizetype limit;
        bool cut;
        DecodedContent expected;
    };
    const Case cases[] = {
        {"gzip", packed, "gzip", 8000, false, {text, false, ""}},
        {"no coding", text, "", 8000, false, {text, false, ""}},
        {"identity is no coding", text, "Identity", 8000, false, {text, false, ""}},
        {"output past the limit", packed, "gzip", 1000, false, {text.left(1000), true, ""}},
        {"a cut body decodes as far as it goes",
         packed.left(packed.size() / 2),
         "gzip",
         8000,
         true,
         {{}, true, ""}},
        {"a body cut without saying so is corrupt",
         packed.left(packed.size() - 4),
         "gzip",
         8000,
         false,
         {packed.left(packed.size() - 4), false, "gzip"}},
        {"corrupt data keeps its coding",
         "not gzip",
         "gzip",
         8000,
         false,
         {"not gzip", false, "gzip"}},
        {"an unknown inner coding stays",
         packed,
         "compress, gzip",
         8000,
         false,
         {text, false, "compress"}},
        {"an unknown outer coding keeps all",
         packed,
         "gzip, compress",
         8000,
         false,
         {packed, false, "gzip, compress"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedContent decoded = decodeContent(c.body, c.codings, c.limit, c.cut);
        if (c.expected.bytes.isEmpty() && c.cut) {
            EXPECT_TRUE(text.startsWith(decoded.bytes));
            EXPECT_FALSE(decoded.bytes.isEmpty());
        } else {
            EXPECT_EQ(decoded.bytes, c.expected.bytes);
        }
        EXPECT_EQ(decoded.truncated, c.expected.truncated);
        EXPECT_EQ(decoded.encoding, c.expected.encoding);
    }
}

} // namespace
} // namespace standin
