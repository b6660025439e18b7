/*
 * Builds an HttpService whose waits run on a virtual clock and whose random source gives one fixed
 * number, so retry timing can be checked exactly. The constructor resets the static revision
 * counter and logger, hooks the log, creates the token manager over in-memory storage, then hands
 * the clock, jitter and delay ports to the service. The counter and logger are shared by the whole
 * process, so two harnesses alive at once would disturb each other.
 */
#pragma once

#include "reactive/timer_service.h"
#include "tests/support/panel/await_task.h"
#include "xboard_sdk/core/auth/memory_token_storage.h"
#include "xboard_sdk/core/auth/token_manager.h"
#include "xboard_sdk/core/http/http_service.h"
#include "xboard_sdk/core/logging/sdk_logger.h"

#include <memory>
#include <string>
#include <vector>

namespace xboard::testing {

// A transport on a virtual clock with fixed retry jitter, and every log line captured.
class TransportHarness {
public:
    explicit TransportHarness(const std::string& baseUrl, HttpConfig config = {}, int jitter = 200)
    {
        TokenManager::resetRevisionCounter();
        SdkLogger::reset();
        SdkLogger::setOnLog([this](LogLevel, const std::string& message,
                                   const std::optional<std::string>& error,
                                   const std::optional<std::string>&) {
            // An error text is joined with one space: message "a" with error "b" is kept as "a b".
            logs.push_back(message + (error ? " " + *error : std::string()));
        });
        tokens = std::make_unique<TokenManager>(storage);
        TransportPorts ports;
        ports.timers = &clock;
        ports.random = [jitter](int) { return jitter; };
        ports.delay = [this](std::chrono::milliseconds delay) {
            delays.push_back(delay);
            return clock.sleep(delay);
        };
        http = std::make_unique<HttpService>(baseUrl, config, *tokens, ports);
    }
    // The log callback captures this harness, so it has to be gone before logs is.
    ~TransportHarness() { SdkLogger::reset(); }

    // Signs in with token and answers the new revision.
    long long signIn(const std::string& token)
    {
        // Passes the revision read just now, so the token is set against the current state.
        const auto snapshot =
            resultOf(tokens->setTokenIfCurrent(token, tokens->snapshot().revision));
        return snapshot->revision;
    }

    reactive::VirtualTimerService clock;
    std::shared_ptr<MemoryTokenStorage> storage = std::make_shared<MemoryTokenStorage>();
    std::unique_ptr<TokenManager> tokens;
    std::unique_ptr<HttpService> http;
    std::vector<std::string> logs;
    // Every retry wait asked for, in order.
    std::vector<std::chrono::milliseconds> delays;
};

} // namespace xboard::testing
