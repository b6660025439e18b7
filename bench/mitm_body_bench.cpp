// Decoding a 4 MiB JSON response for the inspector against the bare work inside it: parsing
// the same bytes and writing them back indented. Decoding adds Base64, the UTF-8 and control
// character checks and the preview; it should stay within twice the bare parse.
#include "app/mitm/mitm_body.h"
#include "app/models/record/json_parse.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kBodySize = 4 * 1024 * 1024;

std::string jsonBody()
{
    std::string text = "[";
    for (int i = 0; text.size() < kBodySize; ++i) {
        const std::string n = std::to_string(i);
        text += (i ? "," : "") + std::string("{\"id\":") + n + ",\"name\":\"item " + n +
                " \u00e9t\u00e9\",\"price\":" + n + ".25,\"tags\":[\"a\",\"b\"],\"ok\":true}";
    }
    return text + "]";
}

void readMitmBodyOfJson(benchmark::State& state)
{
    const std::string body = jsonBody();
    const models::MitmBody captured{QByteArray::fromStdString(body).toBase64().toStdString(), false,
                                    ""};
    for (auto _ : state) {
        auto content = mitm::readMitmBody(captured, "application/json; charset=utf-8");
        benchmark::DoNotOptimize(content);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(body.size()));
}
BENCHMARK(readMitmBodyOfJson)->Unit(benchmark::kMillisecond);

void bareJsonParseAndPrint(benchmark::State& state)
{
    const std::string body = jsonBody();
    for (auto _ : state) {
        std::string printed = records::parseJson(body).dump(2);
        benchmark::DoNotOptimize(printed);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(body.size()));
}
BENCHMARK(bareJsonParseAndPrint)->Unit(benchmark::kMillisecond);

} // namespace
