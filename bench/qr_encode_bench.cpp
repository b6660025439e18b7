// The QR encoder runs while the payment page or the QR dialog is built; ZXing-C++'s writer on
// the same texts, at level M, is the yardstick.
#include "app/common/qr/qr_encoder.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// ZXing's 0..8 scale: 3 and 4 are level M.
constexpr int kZxingLevelM = 4;

std::string paymentLink()
{
    std::string link = "https://pay.example.com/checkout/session/cs_live_a1B2c3D4e5F6g7H8i9J0"
                       "?amount=4990&currency=EUR&plan=annual&return_url=https%3A%2F%2Fapp."
                       "example.com%2Fbilling%2Fdone&signature=";
    while (link.size() < 300)
        link += "9f86d081884c7d659a2feaa0c55ad015";
    return link.substr(0, 300);
}

std::string longText()
{
    std::string text;
    for (int i = 0; text.size() < 2331; ++i)
        text += "line " + std::to_string(i) + " of a long configuration share; ";
    return text.substr(0, 2331);
}

void encodeOwn(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(qr::encodeQrMatrix(text));
}

void encodeZxing(benchmark::State& state, const std::string& text)
{
    const ZXing::MultiFormatWriter writer = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                                .setEccLevel(kZxingLevelM)
                                                .setMargin(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.encode(text, 0, 0));
}

} // namespace

BENCHMARK_CAPTURE(encodeOwn, link300, paymentLink());
BENCHMARK_CAPTURE(encodeZxing, link300, paymentLink());
BENCHMARK_CAPTURE(encodeOwn, text2331, longText());
BENCHMARK_CAPTURE(encodeZxing, text2331, longText());
