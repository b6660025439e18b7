#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layers {

// One wait on the wall clock in a test: where it is and what it calls.
struct RealTimeWait {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string call;

    friend bool operator==(const RealTimeWait&, const RealTimeWait&) = default;
};

// "tests/app/x_test.cpp:3: waits in real time with sleep_for(".
[[nodiscard]] std::string describe(const RealTimeWait& wait);

// The files allowed to wait in real time, each with its reason: "path: reason" per line,
// blank lines and lines starting with '#' skipped. A line without a reason is an error
// (std::runtime_error), so that no file joins the list unexplained.
[[nodiscard]] std::map<std::string, std::string> readAllowList(const std::filesystem::path& file);

// Every real-time wait in the test sources under root/tests (a settle for a span of real
// time, a wait for a condition that never holds, a sleep of the thread), outside the files
// allowed. Ordered by file, then line.
[[nodiscard]] std::vector<RealTimeWait>
findRealTimeWaits(const std::filesystem::path& root,
                  const std::map<std::string, std::string>& allowed);

} // namespace layers
