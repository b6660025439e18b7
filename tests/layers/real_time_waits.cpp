/*
 * Searches the test sources line by line for fixed pieces of text that mean a wait on the wall
 * clock. The allow-list is read on its own and handed to the search as a map, whose keys must be
 * written exactly like the relative paths the search builds. Neither function keeps state between
 * calls, so a caller may search with the list, or with an empty map to see the listed files too.
 */
#include "tests/layers/real_time_waits.h"
#include "tests/layers/source_text.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace layers {

namespace {

namespace fs = std::filesystem;

// What a real-time wait looks like in a test. A bare "settle(" is left alone: fixtures name
// their own waits for a condition so.
constexpr std::array<std::string_view, 7> kWaits = {
    "test_support::settle(",
    "testing::settle(",
    "waitUntil([] { return false; }",
    "sleep_for(",
    "QThread::msleep(",
    "QThread::sleep(",
    "QThread::usleep(",
};

} // namespace

std::string describe(const RealTimeWait& wait)
{
    return wait.file + ":" + std::to_string(wait.line) + ": waits in real time with " + wait.call;
}

std::map<std::string, std::string> readAllowList(const fs::path& file)
{
    std::ifstream in(file);
    // A list that cannot be opened is an error; treated as empty, it would make each listed file
    // look like an offender.
    if (!in)
        throw std::runtime_error("cannot read the allow-list " + file.string());
    std::map<std::string, std::string> allowed;
    std::string line;
    while (std::getline(in, line)) {
        // Trimming comes first, so an indented '#' still starts a comment and a line of blanks
        // counts as empty.
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        // Splits at the first colon: a reason may contain colons, a path may not. "tests/a.cpp: a
        // slow server" gives the key "tests/a.cpp" and the reason "a slow server".
        const auto colon = line.find(':');
        const std::string reason =
            colon == std::string::npos ? std::string() : trimmed(line.substr(colon + 1));
        // Catches a line with no colon as well as one with nothing but blanks after it.
        if (reason.empty())
            throw std::runtime_error("allow-list line without a reason: " + line);
        // emplace leaves an existing key alone, so of two lines for one path the first reason
        // stays.
        allowed.emplace(trimmed(line.substr(0, colon)), reason);
    }
    return allowed;
}

std::vector<RealTimeWait> findRealTimeWaits(const fs::path& root,
                                            const std::map<std::string, std::string>& allowed)
{
    std::vector<RealTimeWait> waits;
    const fs::path tests = root / "tests";
    if (!fs::exists(tests))
        return waits;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tests)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path()))
            continue;
        // The generic form uses '/' on every platform, which the lookup in `allowed` below depends
        // on.
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        // Exempts the whole file, not single lines, and does so before it is opened.
        if (allowed.contains(relative))
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            // The search sees only what codeOf leaves of the line, so a wait named in a comment is
            // not reported.
            const std::string_view code = codeOf(line);
            for (std::string_view wait : kWaits) {
                if (code.find(wait) != std::string_view::npos) {
                    waits.push_back({relative, number, std::string(wait)});
                    // One line gives at most one entry, named after the first match in the order
                    // of kWaits.
                    break;
                }
            }
        }
    }
    // Directory iteration has no specified order, so the sort is what makes the result repeatable.
    std::ranges::sort(waits, {},
                      [](const RealTimeWait& wait) { return std::pair(wait.file, wait.line); });
    return waits;
}

} // namespace layers
