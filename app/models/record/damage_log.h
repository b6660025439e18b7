#pragma once

#include <functional>
#include <string_view>

// Where the damage reports of tolerant decoding go. The application logger lives above the
// models, so it installs itself here at start-up; until then reports go to standard error.
namespace records {

enum class LogSeverity { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogSeverity, std::string_view message)>;

// Replaces the sink for every thread; an empty function restores standard error.
void setLogSink(LogSink sink);

// Writes message at warning level, unless a repair is probing candidates on this thread
// (damageWarningDepth() above 0): the failures that probing provokes are expected.
void warnDamaged(std::string_view message);

// How many quiet regions enclose the current point of this thread. Each thread has its own,
// so that a worker's repairs never silence the interface thread.
[[nodiscard]] int damageWarningDepth();

// A quiet region: raises this thread's damageWarningDepth for its lifetime.
class QuietDamageWarnings final {
public:
    QuietDamageWarnings();
    ~QuietDamageWarnings();
    QuietDamageWarnings(const QuietDamageWarnings&) = delete;
    QuietDamageWarnings& operator=(const QuietDamageWarnings&) = delete;
};

// Runs action inside a quiet region; its result or failure passes through.
template <typename Action>
decltype(auto) runQuietly(Action&& action)
{
    const QuietDamageWarnings quiet;
    return std::forward<Action>(action)();
}

} // namespace records
