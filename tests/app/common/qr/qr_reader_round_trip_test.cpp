// Symbols from the encoder are read back by two independent QR readers, and their versions are
// compared with a third-party encoder's choice.
#include "app/common/qr/fits_qr_code.h"
#include "app/common/qr/qr_dark_squares.h"
#include "app/common/qr/qr_encoder.h"
#include "app/common/qr/qr_version.h"
#include "tests/app/common/qr/declared_mask.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

// Must come before the ZXing include: it makes Result::text() a UTF-8 std::string, which the tests
// compare byte for byte with the encoded text.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

constexpr int kPixelsPerModule = 4;
constexpr int kToolTimeoutMs = 30'000;

struct Case {
    const char* name;
    std::string text;
};

// One seed gives the same text on every run with the same standard library, so a failure can be
// repeated. The range 0x20 to 0x7E is printable ASCII, one byte per character and no line breaks.
std::string asciiText(std::size_t length, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> printable(0x20, 0x7E);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>(printable(random));
    return text;
}

std::string paymentLink()
{
    std::string link = "https://pay.example.com/checkout/session/cs_live_a1B2c3D4e5F6g7H8i9J0"
                       "?amount=4990&currency=EUR&plan=annual&coupon=SPRING-2026&return_url="
                       "https%3A%2F%2Fapp.example.com%2Fbilling%2Fdone%3Fref%3Dqr&signature=";
    while (link.size() < 300)
        link += "9f86d081884c7d659a2feaa0c55ad015";
    return link.substr(0, 300);
}

const std::vector<Case>& roundTripCases()
{
    // An ECI header takes 12 bits in the QR standard. Version 1 at level M holds 128 bits, and
    // mode and count take 12: 14 ASCII bytes need 124, 13 bytes with the header exactly 128, and
    // 14 with it 136, which calls for version 2.
    static const std::vector<Case> cases{
        // Both readers were seen to return the empty payload of a count-0 segment.
        {"the empty text", ""},
        {"14 ASCII bytes, the most of version 1", "hello, world!!"},
        {"15 ASCII bytes, the first of version 2", "hello, world!!!"},
        {"13 bytes with a character above U+00FF", "price: 5 \xE2\x82\xAC!"},
        {"14 bytes with a character above U+00FF", "price: 50 \xE2\x82\xAC!"},
        {"2,331 ASCII bytes, the most of version 40", asciiText(2331, 7)},
        {"a Latin-1 letter alone", "\xC3\xA9"},
        {"a Latin-1 word", "caf\xC3\xA9"},
        {"Latin-1 words", "na\xC3\xAFve r\xC3\xA9sum\xC3\xA9"},
        {"CJK", "\xE4\xBA\x8C\xE7\xBB\xB4\xE7\xA0\x81\xE6\xB5\x8B\xE8\xAF\x95\xEF\xBC\x9A"
                "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF\xE3\x80\x81"
                "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4"},
        {"flag and skin-tone emoji",
         "\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5 "
         "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD "
         "\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBF\xE2\x80\x8D\xF0\x9F\x92\xBB"},
        {"a 300-byte payment link", paymentLink()},
    };
    return cases;
}

// The symbol as a grey image with its quiet zone, drawn from the dark squares a painter fills.
QImage render(const qr::QrMatrix& matrix)
{
    const int side = (matrix.size + 2 * qr::kQrQuietZone) * kPixelsPerModule;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(0xFF);
    // No quiet-zone offset is added here, so the squares' coordinates must already count it.
    for (const qr::QrSquare& square : qr::qrDarkSquares(matrix)) {
        for (int y = 0; y < kPixelsPerModule; ++y) {
            uchar* line = image.scanLine(square.y * kPixelsPerModule + y);
            std::fill_n(line + square.x * kPixelsPerModule, kPixelsPerModule, 0);
        }
    }
    return image;
}

std::optional<std::string> readWithZxing(const QImage& image)
{
    // The view borrows the image's pixels without copying them, so the image has to outlive the
    // read. QImage may pad its rows, hence the explicit row stride.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(image.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    EXPECT_EQ(result.ecLevel(), "M");
    return result.text();
}

// Standard output of a tool, or nothing when it fails or is missing.
std::optional<QByteArray> runTool(const QString& program, const QStringList& arguments,
                                  const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start fails the test rather than skipping it; a tool that starts and then
    // fails only yields nothing, for the caller's comparison to catch.
    if (!process.waitForStarted(kToolTimeoutMs)) {
        ADD_FAILURE() << program.toStdString() << " did not start; scripts/setup.sh installs it";
        return std::nullopt;
    }
    process.write(input);
    // Marks the end of input: qrencode reads its text until then and would otherwise wait for more
    // until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(kToolTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::optional<std::string> readWithZbar(const QImage& image, const QTemporaryDir& folder)
{
    const QString path = folder.filePath("symbol.png");
    if (!image.save(path, "PNG"))
        return std::nullopt;
    // Every symbology is switched off before QR alone is switched on, so the order of the two -S
    // options matters. With --raw the payload comes without a type prefix.
    const auto output =
        runTool("zbarimg", {"--quiet", "--raw", "-Sdisable", "-Sqrcode.enable", path});
    if (!output || !output->endsWith('\n'))
        return std::nullopt;
    // zbarimg ends the payload with one newline of its own; only that one is removed, so for the
    // empty text a lone newline becomes an empty string.
    return output->chopped(1).toStdString();
}

// The version qrencode picks for the text at level M in 8-bit mode.
std::optional<int> qrencodeVersion(const std::string& text)
{
    const auto output = runTool("qrencode", {"-l", "M", "-8", "-m", "0", "-t", "ASCII", "-o", "-"},
                                QByteArray::fromStdString(text));
    if (!output)
        return std::nullopt;
    // One line per module row and no margin make the line count the symbol's side: 21 rows give
    // version 1, 177 give version 40.
    const auto rows = static_cast<int>(output->count('\n'));
    return (rows - 17) / 4;
}

} // namespace

TEST(QrReaderRoundTrip, BothReadersDecodeTheOriginalText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : roundTripCases()) {
        SCOPED_TRACE(c.name);
        const auto matrix = qr::encodeQrMatrix(c.text);
        ASSERT_TRUE(matrix);
        EXPECT_TRUE(qr::fitsQrCode(c.text));
        const QImage image = render(*matrix);
        EXPECT_EQ(readWithZxing(image), c.text);
        EXPECT_EQ(readWithZbar(image, folder), c.text);
    }
}

TEST(QrReaderRoundTrip, EveryVersionDecodesAtItsFullCapacity)
{
    for (int version = qr::kMinVersion; version <= qr::kMaxVersion; ++version) {
        SCOPED_TRACE(version);
        // The header is 4 mode bits plus the count, rounded up to whole bytes by the + 7. For
        // version 1 that is (8 + 4 + 7) / 8 = 2 bytes of 16, leaving 14; for version 40 it is (16
        // + 4 + 7) / 8 = 3 of 2,334, leaving 2,331.
        const std::size_t bytes = static_cast<std::size_t>(qr::qrDataCapacity(version)) -
                                  (qr::qrCountBits(version) + 4 + 7) / 8;
        const std::string text = asciiText(bytes, static_cast<unsigned>(version));
        const auto matrix = qr::encodeQrMatrix(text);
        ASSERT_TRUE(matrix);
        // Shows that the text really needs this version and did not fit a smaller one.
        ASSERT_EQ(matrix->size, qr::qrModuleCount(version));
        EXPECT_EQ(readWithZxing(render(*matrix)), text);
    }
}

TEST(QrReaderRoundTrip, SymbolsUnderEveryMaskDecode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Texts found to win each mask under the encoder's penalty.
    const char* const texts[qr::detail::kMaskCount] = {"mask 7",   "mask 62", "mask 0", "mask 11",
                                                       "mask 114", "mask 1",  "mask 3", "mask 14"};
    for (int mask = 0; mask < qr::detail::kMaskCount; ++mask) {
        SCOPED_TRACE(texts[mask]);
        const auto matrix = qr::encodeQrMatrix(texts[mask]);
        ASSERT_TRUE(matrix);
        // Ties each text to the mask of its index; a change to the penalty can stop the test here,
        // and the texts must then be searched for again.
        ASSERT_EQ(qr_test::declaredMask(*matrix), mask);
        const QImage image = render(*matrix);
        EXPECT_EQ(readWithZxing(image), texts[mask]);
        EXPECT_EQ(readWithZbar(image, folder), texts[mask]);
    }
}

TEST(QrReaderRoundTrip, OneByteMoreThanVersion40HoldsGivesNoSymbol)
{
    const std::string text = asciiText(2332, 7);
    EXPECT_FALSE(qr::encodeQrMatrix(text));
    EXPECT_FALSE(qr::fitsQrCode(text));
}

// Masks may differ by design; the version is the smallest that holds the text either way.
TEST(QrReaderRoundTrip, QrencodePicksTheSameVersionForAsciiTexts)
{
    // Texts that get an ECI header are left out as well: its extra bits can call for a larger
    // version than qrencode's plain 8-bit mode picks.
    for (const Case& c : roundTripCases()) {
        // qrencode refuses empty input.
        if (c.text.empty() || qr::qrEciFor(c.text) == qr::Eci::Yes)
            continue;
        SCOPED_TRACE(c.name);
        const auto matrix = qr::encodeQrMatrix(c.text);
        ASSERT_TRUE(matrix);
        EXPECT_EQ(qrencodeVersion(c.text), (matrix->size - 17) / 4);
    }
}
