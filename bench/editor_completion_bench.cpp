// Completion runs on every keystroke: typing at the end of a 50,000-line configuration must
// cost a small fraction of one pass of the line parser over the whole document. relaxYaml is
// measured against yaml-cpp loading what it wrote.
#include "app/features/editor/quelt_completion.h"
#include "app/features/editor/quelt_schema.h"
#include "app/features/editor/relaxed_yaml.h"
#include "app/features/editor/yaml_lines.h"

#include <benchmark/benchmark.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace {

class Lines final : public features::editor::DocumentLines {
public:
    int lineCount() const override { return static_cast<int>(lines.size()); }
    std::string_view line(int index) const override { return lines[index]; }
    std::vector<std::string> lines;
};

Lines largeConfiguration()
{
    Lines document;
    auto& lines = document.lines;
    lines = {"mixed-port: 7890", "mode: rule", "proxies:"};
    for (int i = 0; i < 2000; ++i) {
        lines.push_back("  - name: node-" + std::to_string(i));
        lines.push_back("    type: ss");
        lines.push_back("    server: 10.0." + std::to_string(i / 250) + "." +
                        std::to_string(i % 250));
        lines.push_back("    port: 443");
        lines.push_back("    cipher: aes-128-gcm");
    }
    lines.push_back("proxy-groups:");
    lines.push_back("  - name: PROXY");
    lines.push_back("    type: select");
    lines.push_back("    proxies:");
    for (int i = 0; i < 200; ++i)
        lines.push_back("      - node-" + std::to_string(i));
    lines.push_back("rules:");
    while (lines.size() < 50'000)
        lines.push_back("  - DOMAIN-SUFFIX,site" + std::to_string(lines.size()) + ".example,PROXY");
    return document;
}

void completionPerKeystroke(benchmark::State& state)
{
    Lines document = largeConfiguration();
    const std::string typed = "  - DOMAIN-SUFFIX,new.example,PRO";
    // The file ends with a line break, so the caret line is followed by an empty one.
    document.lines.emplace_back();
    document.lines.emplace_back();
    const int caretLine = document.lineCount() - 2;
    features::editor::QueltCompletionSource source(
        features::editor::schemaFor(features::editor::EditorSchema::Config));
    std::int64_t version = 0;
    std::size_t keystroke = 0;
    for (auto _ : state) {
        keystroke = keystroke % typed.size() + 1;
        document.lines[caretLine] = typed.substr(0, keystroke);
        features::editor::CompletionRequest request;
        request.document = &document;
        request.version = ++version;
        request.changeSince = [caretLine](std::int64_t) {
            return features::editor::LineChange{caretLine, 1, 1};
        };
        request.caretLine = caretLine;
        request.caretLineText = document.lines[caretLine];
        request.caretColumn = keystroke;
        benchmark::DoNotOptimize(source(request));
    }
}

void parseEveryLine(benchmark::State& state)
{
    const Lines document = largeConfiguration();
    for (auto _ : state) {
        for (const std::string& line : document.lines)
            benchmark::DoNotOptimize(features::editor::parseYamlLine(line));
    }
}

// A pasted DNS section of 5,000 lines: a full-width header, tab indentation, upper-case keys,
// a full-width comma list and long lists with no-break spaces and unquoted items.
std::string looseFragment()
{
    std::string text = "DNS\xEF\xBC\x9A\n\tEnable: true\n\tIPv6: false\n";
    text += "\tnameserver: 10.0.0.1\xEF\xBC\x8C"
            "10.0.0.2, 10.0.0.3\n";
    text += "\tfake-ip-filter:\n";
    for (int i = 0; i < 2500; ++i)
        text += "\t-\xC2\xA0*.lan" + std::to_string(i) + "\n";
    text += "\tnameserver-policy:\n";
    for (int i = 0; i < 2495; ++i)
        text += "\t\t'+.site" + std::to_string(i) + ".example': 10.0.0." + std::to_string(i % 250) +
                "\n";
    return text;
}

void relaxFragment(benchmark::State& state)
{
    const std::string text = looseFragment();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            features::editor::relaxYaml(text, features::editor::EditorSchema::Dns));
}

void loadRelaxedOutput(benchmark::State& state)
{
    const std::string relaxed =
        *features::editor::relaxYaml(looseFragment(), features::editor::EditorSchema::Dns);
    for (auto _ : state)
        benchmark::DoNotOptimize(YAML::Load(relaxed));
}

} // namespace

BENCHMARK(completionPerKeystroke);
BENCHMARK(parseEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(relaxFragment)->Unit(benchmark::kMillisecond);
BENCHMARK(loadRelaxedOutput)->Unit(benchmark::kMillisecond);
