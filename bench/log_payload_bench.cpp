/*
 * Times the log payload parser over 100,000 generated lines and, beside it, bare regular
 * expression matching over the same lines. Both benchmarks read one shared list and report their
 * speed in lines, so the gap between them is what the parser spends outside the matching itself.
 */
#include "app/models/common/log_payload.h"

#include <QRegularExpression>
#include <QString>

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

// 100,000 lines mixed as the core sends them: mostly routing lines, some dial errors, some
// plain lines.
const std::vector<std::string>& lines()
{
    // The fixed seed gives the same lines in every run. Each line takes two draws: the port, from
    // 1024 to 61023, then the kind, which on average makes six lines in ten match a rule.
    static const std::vector<std::string> all = [] {
        std::mt19937 random(7);
        std::vector<std::string> made;
        for (int i = 0; i < 100'000; ++i) {
            const std::string port = std::to_string(1024 + random() % 60000);
            switch (random() % 10) {
            case 0:
                made.push_back("[TCP] dial Proxy (match Match) 127.0.0.1:" + port +
                               " --> 203.0.113.5:443 error: dial tcp 203.0.113.5:443: i/o timeout");
                break;
            case 1:
            case 2:
                made.push_back("[APP] Save preferences failed: the disk is full (" + port + ")");
                break;
            case 3:
                made.push_back("[TCP] [2001:db8::1]:" + port +
                               " --> example.com:443 doesn't match any rule using DIRECT");
                break;
            default:
                made.push_back("[TCP] 127.0.0.1:" + port +
                               "(chrome.exe) --> 203.0.113.5:443 match DomainKeyword(video) "
                               "using Proxy[Node A]");
            }
        }
        return made;
    }();
    return all;
}

void parseLogPayloads(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string& line : lines())
            benchmark::DoNotOptimize(models::parseLogPayload(line));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines().size()));
}
BENCHMARK(parseLogPayloads)->Unit(benchmark::kMillisecond);

// The parser's three patterns matched on text already in UTF-16, capturing nothing beyond what
// the match itself records: the floor that parsing is measured against.
void bareRegexMatch(benchmark::State& state)
{
    const auto options = QRegularExpression::UseUnicodePropertiesOption;
    const QString endpoint =
        QStringLiteral(R"(((?:\[[^\]]+\]|[^\s\[\]()]+):[0-9]+|mihomo)(?:\((.*)\))?)");
    const QRegularExpression tag(QStringLiteral(R"(\A\[([^\]]+)\] (.+)\z)"),
                                 options | QRegularExpression::DotMatchesEverythingOption);
    // A rule's text takes nested parentheses whole, as the parser's does.
    const QString ruleText = QStringLiteral(R"(((?:[^()\n\r]|(?&parenthesised))+?))");
    // A DEFINE group matches nothing where it stands; it just names the recursive part that the
    // rule text calls. Appended after the end anchor, it leaves the numbers of the earlier groups
    // unchanged.
    const QString ruleTextDefinition =
        QStringLiteral(R"((?(DEFINE)(?<parenthesised>\((?:[^()\n\r]|(?&parenthesised))*\))))");
    const QRegularExpression routing(
        QStringLiteral(R"(\A)") + endpoint + QStringLiteral(R"( --> (\S+) (?:(?:match )") +
            ruleText + QStringLiteral(R"(|(doesn't match any rule)) )?using (.+)\z)") +
            ruleTextDefinition,
        options);
    const QRegularExpression dial(QStringLiteral(R"(\Adial (.+?) (?:\(match (.+?)\) )?)") +
                                      endpoint + QStringLiteral(R"( --> (\S+) error: (.+)\z)"),
                                  options | QRegularExpression::DotMatchesEverythingOption);
    // Converting ahead of the loop keeps the cost of UTF-16 out of this floor.
    std::vector<QString> utf16;
    for (const std::string& line : lines())
        utf16.push_back(QString::fromStdString(line));

    for (auto _ : state) {
        for (const QString& line : utf16) {
            const auto tagged = tag.match(line);
            if (!tagged.hasMatch())
                continue;
            // A view into the line's text, so the message is not copied before the next match.
            const QStringView message = tagged.capturedView(2);
            // The dial pattern runs just when routing fails: routing lines cost two matches, dial
            // errors and plain lines three.
            if (!routing.match(message).hasMatch())
                benchmark::DoNotOptimize(dial.match(message).hasMatch());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines().size()));
}
BENCHMARK(bareRegexMatch)->Unit(benchmark::kMillisecond);

} // namespace
