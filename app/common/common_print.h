#pragma once

#include "app/models/common/log.h"

#include <functional>
#include <string>

namespace common {

// The application's one logger. Every line goes to the debug console at once, from any
// thread; the sink, once installed, receives each line as a Log on the main thread (lines
// logged on a worker are posted there). Start-up installs the sink that feeds the in-app log
// list when it has finished, so earlier lines reach the console only.
class CommonPrint final {
public:
    using Sink = std::function<void(const models::Log&)>;

    void log(const std::string& message, models::LogLevel level = models::LogLevel::Info);

    // Main thread only; an empty sink removes it.
    void setSink(Sink sink);

private:
    void deliver(const models::Log& log) const;

    Sink m_sink;
};

// The process-wide logger, created on first use.
[[nodiscard]] CommonPrint& commonPrint();

} // namespace common
