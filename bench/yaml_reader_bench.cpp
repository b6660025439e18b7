// Reading a configuration of about 150 KB as a subscription delivers it: nodes, groups that
// reuse one anchored list through aliases, and a long rule list; and failing on an alias bomb.
#include "app/models/record/yaml_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr std::size_t kTargetSize = 150 * 1024;

// One proxy as a flow mapping on a single line. The text holds HK\_ inside double quotes, where
// YAML reads \_ as a non-breaking space, so the name needs unescaping. Node 7 gets port 10007 and
// a last uuid group of 100000000007, which stays at the required twelve digits for the 400 nodes
// used.
std::string node(int i)
{
    const std::string n = std::to_string(i);
    return "  - {name: \"HK\\_" + n + "\", type: vmess, server: node" + n +
           ".example.net, port: " + std::to_string(10000 + i) + ", uuid: 0b6e4b2c-5f7a-4c55-9d1a-" +
           std::to_string(100000000000 + i) +
           ", alterId: 0, cipher: auto, tls: true, udp: yes, skip-cert-verify: false}\n";
}

std::string configuration()
{
    // The head mixes forms the reader has to tell apart: block mappings, a flow sequence with a
    // quoted and a plain entry, a key without a value (QUIC) and a flow mapping holding a flow
    // sequence.
    std::string text = "mixed-port: 7890\nallow-lan: false\nmode: rule\nlog-level: info\n"
                       "dns:\n  enable: true\n  enhanced-mode: fake-ip\n"
                       "  nameserver: ['https://doh.pub/dns-query', tls://223.5.5.5:853]\n"
                       "sniffer:\n  enable: true\n  sniff:\n    QUIC:\n    TLS: {ports: [443]}\n"
                       "proxies:\n";
    constexpr int kNodes = 400;
    for (int i = 0; i < kNodes; ++i)
        text += node(i);
    text += "proxy-groups:\n  - name: Proxy\n    type: select\n    proxies: &all\n";
    // The names repeat the escape used in node(), so they match the proxies once read. This list
    // carries the anchor and must come before the groups that alias it.
    for (int i = 0; i < kNodes; ++i)
        text += "      - \"HK\\_" + std::to_string(i) + "\"\n";
    // Twelve aliases to a list of 400 names stand for 4,800 entries, though the text holds the
    // list once.
    for (int g = 0; g < 12; ++g)
        text += "  - {name: Group" + std::to_string(g) +
                ", type: url-test, url: 'https://www.gstatic.com/generate_204', interval: 300,"
                " proxies: *all}\n";
    text += "rules:\n";
    // Rules fill whatever the nodes and groups left of the target. The size is tested before a
    // line is added, so the text ends slightly above 153,600 bytes, by part of one rule and the
    // closing MATCH line.
    for (int i = 0; text.size() < kTargetSize; ++i)
        text += "  - DOMAIN-SUFFIX,site" + std::to_string(i) + ".example.com,Proxy\n";
    text += "  - MATCH,Proxy\n";
    return text;
}

void readConfiguration(benchmark::State& state)
{
    const std::string text = configuration();
    for (auto _ : state)
        benchmark::DoNotOptimize(records::readYaml(text));
    // Total bytes over all iterations, from which the library derives the throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(readConfiguration)->Unit(benchmark::kMillisecond);

// A 1 MB text anchored once and aliased 10,000 times: the time to the error naming the alias.
void failAliasBomb(benchmark::State& state)
{
    // Expanded in full, the aliases would come to 1,000,000 × 10,000 characters, about 10 GB, from
    // a text of roughly 1.09 MB.
    std::string text = "big: &big \"" + std::string(1'000'000, 'x') + "\"\nlist:\n";
    for (int i = 0; i < 10'000; ++i)
        text += "  - *big\n";
    for (auto _ : state) {
        // The exception is the expected result, so its handler is empty and the iteration counts.
        // A read that succeeds marks the benchmark as failed, and an exception of another type is
        // not caught here.
        try {
            benchmark::DoNotOptimize(records::readYaml(text));
            state.SkipWithError("the alias bomb was read");
        } catch (const records::YamlError&) {
        }
    }
}
BENCHMARK(failAliasBomb)->Unit(benchmark::kMillisecond);

} // namespace
