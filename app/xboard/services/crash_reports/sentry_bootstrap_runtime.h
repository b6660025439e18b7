#pragma once

#include "app/models/record/json_codec.h"
#include "app/models/record/wire_enum.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace xbpanel {

enum class SentryLevel { Debug, Info, Warning, Error, Fatal };

constexpr auto wireTable(SentryLevel)
{
    using enum SentryLevel;
    return records::wires<SentryLevel>({{Debug, "debug"},
                                        {Info, "info"},
                                        {Warning, "warning"},
                                        {Error, "error"},
                                        {Fatal, "fatal"}});
}

// What the program asks of the crash-report client; every other option keeps its default.
struct SentryOptions {
    std::string dsn{};
    std::string release{};
    // Absent when the flavor id is empty.
    std::optional<std::string> environment{};
    double tracesSampleRate = 0.0;
};

// An error as the report shows it: its kind and its text, already free of secrets.
struct ReportedError {
    std::string type;
    std::string value;
};

struct SentryEvent {
    std::optional<ReportedError> error{};
    std::string stackTrace{};
    std::optional<std::string> message{};
    SentryLevel level = SentryLevel::Error;
    // Tag "swallowed.where" of this event alone.
    std::optional<std::string> where{};
};

struct SentryBreadcrumb {
    std::string message{};
    std::string category{};
    std::string type{};
    SentryLevel level = SentryLevel::Info;
    // ISO 8601, UTC.
    std::string timestamp{};
    records::Json data = records::Json::object();
};

// The crash-report client as SentryBootstrap sees it, so that the gateway's logic runs against
// a substitute in tests. Scope changes and captures return at once; delivery is the client's.
class SentryBootstrapRuntime {
public:
    virtual ~SentryBootstrapRuntime() = default;

    // Starts the client; throws when it did not start.
    virtual QCoro::Task<void> init(SentryOptions options) = 0;
    // Stops the client; throws when it did not stop.
    virtual QCoro::Task<void> close() = 0;
    virtual void setTag(const std::string& key, const std::string& value) = 0;
    virtual void addBreadcrumb(SentryBreadcrumb breadcrumb) = 0;
    virtual void capture(SentryEvent event) = 0;
    // Whether a closed client can never start again in this process.
    [[nodiscard]] virtual bool requiresRestartAfterClose() const { return true; }
};

} // namespace xbpanel
