#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace standin {

// Faults for tests, all switched on through the environment so that both launchers (which
// pass one argument) and the helper (which passes its own environment) reach them:
//   OMBREL_STANDIN_CONNECT_DELAY_MS  connect only after this many milliseconds
//   OMBREL_STANDIN_NO_CONNECT        never connect
//   OMBREL_STANDIN_CONNECT_FROM_CHILD  start a copy of this program that connects instead
//   OMBREL_STANDIN_DROP_METHOD       never answer this method
//   OMBREL_STANDIN_REPLY_DELAY_MS    answer every call this much later
//   OMBREL_STANDIN_DUPLICATE         answer every call twice
//   OMBREL_STANDIN_ERROR             "method=code[=message]": answer method with that error
//   OMBREL_STANDIN_ERROR_DETAILS     JSON text sent as the details of that error
//   OMBREL_STANDIN_RESULT            "method=JSON": answer method with that result
//   OMBREL_STANDIN_BAD_ERROR         answer this method with a text "error"
//   OMBREL_STANDIN_INVALID_FRAME     send a frame of invalid UTF-8 before every reply
//   OMBREL_STANDIN_HUGE_FRAME        answer this method with a frame over the size limit
//   OMBREL_STANDIN_DEEP_REPLY        answer this method with a result nested 50,000 deep
//   OMBREL_STANDIN_LOOKUP_DELAY      "host=milliseconds": resolving host takes that long
//   OMBREL_STANDIN_LOOKUP_TIMEOUT_MS give up a name lookup after this long (default 10 s)
//   OMBREL_STANDIN_SPILL_BYTES       spill replies larger than this (default 4 MiB)
//   OMBREL_STANDIN_SPILL_PATH        write spilled replies to this path instead
//   OMBREL_STANDIN_EVENT_FLOOD       send this many log events after core.init
//   OMBREL_STANDIN_EXIT_AFTER        exit after answering this many calls
//   OMBREL_STANDIN_EXIT_CODE         the exit status for the above (default 0)
//   OMBREL_STANDIN_IGNORE_SIGTERM    ignore SIGTERM
//   OMBREL_STANDIN_STDERR            write this line on standard error at start
//   OMBREL_STANDIN_STDERR_INVALID_UTF8  write a line of invalid UTF-8 on standard error at
//                                       start
//   OMBREL_STANDIN_CLOSE_STDERR      close standard error at start
//   OMBREL_STANDIN_ALLOW_REMOTE      let the proxy and the probes dial beyond loopback
//   OMBREL_STANDIN_SYNTHETIC_CONNECTIONS  report this many made-up open connections beside the
//                                         real ones (not faults: for measuring the views)
namespace faults {

[[nodiscard]] QByteArray text(const char* name);
[[nodiscard]] bool isOn(const char* name);
[[nodiscard]] int number(const char* name, int fallback);
// The details of a forced error: the JSON of OMBREL_STANDIN_ERROR_DETAILS, else null.
[[nodiscard]] nlohmann::ordered_json errorDetails();

// The result that forced, the text of OMBREL_STANDIN_RESULT, gives method, if any.
[[nodiscard]] std::optional<nlohmann::ordered_json> forcedResult(const QByteArray& forced,
                                                                 const std::string& method);

// The error OMBREL_STANDIN_ERROR forces, "method=code[=message]" read.
struct ForcedError {
    std::string method;
    std::string code;
    std::string message;
};

// The switches consulted on every call, read once: the environment does not change under a
// running process, and a dozen look-ups a call cost more than answering it.
struct CallFaults {
    std::string dropMethod;
    std::string badErrorMethod;
    std::string hugeFrameMethod;
    std::string deepReplyMethod;
    // OMBREL_STANDIN_RESULT as given.
    QByteArray forcedResult;
    std::optional<ForcedError> forcedError;
    int replyDelayMs = 0;
    bool duplicate = false;
    bool invalidFrame = false;
    int exitAfter = 0;
    int spillBytes = 0;

    [[nodiscard]] static CallFaults fromEnvironment();
};

// Applies the faults of the process itself: signals and standard error.
void applyToProcess();

} // namespace faults
} // namespace standin
