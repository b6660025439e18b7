/*
 * Checks the text shown for network failures. The first test turns exceptions from the HTTP
 * client, the WebDAV client and the core into one English sentence each, or into nothing when the
 * error isn't a network failure. The second checks the text that a WebDAV exception builds for
 * itself. Both run over tables, with each row's name added to the trace so that a failing row can
 * be found.
 */
#include "app/common/network/network_failure.h"

#include "app/common/network/dav_exception.h"
#include "app/common/network/http_client_exception.h"
#include "app/core/core_method_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using network::DAVException;
using network::HttpClientException;
using network::HttpFailureType;
using network::HttpInnerCause;

struct Case {
    const char* name;
    // Held as an exception pointer so that unrelated exception types fit in one table and keep
    // their dynamic type.
    std::exception_ptr error;
    // nullopt means the function must give no sentence at all, which differs from the generic
    // "Unknown network error".
    std::optional<std::string> expected;
};

TEST(NetworkErrorMessage, GivesOneSentencePerFailureAndNoneForOtherErrors)
{
    // The expected texts are literal English, so rewording a message in the English locale means
    // changing it here too.
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // The string code goes through fromCore, and the optional JSON details carry what some rows
    // need: a status code or a reason.
    const auto core = [](std::string code, std::string message,
                         std::optional<records::Json> details = std::nullopt) {
        return std::make_exception_ptr(
            core::CoreMethodException(core::codes::fromCore(code), message, details));
    };
    // Defaults leave out status and cause, so a row names only the parts that decide its sentence.
    const auto client =
        [](HttpFailureType type, std::string message = {}, std::optional<int> status = std::nullopt,
           HttpInnerCause cause = HttpInnerCause::None, std::string causeText = {}) {
            return std::make_exception_ptr(
                HttpClientException(type, message, status, cause, causeText));
        };
    // These four sentences are shared by several rows, because the same failure can arrive by
    // different routes: a time-out, for instance, as a client failure type or as a reason in the
    // core's details.
    const std::string timeout =
        "The request timed out. Check your network or proxy, then try again";
    const std::string lookup =
        "Couldn't resolve the server address. Check that the URL is correct and DNS is working";
    const std::string connection =
        "Couldn't connect to the server. Check your network connection or proxy settings";
    const std::string tls = "Secure connection failed. The server's certificate may be invalid, "
                            "or the connection is being intercepted";

    // Statuses 401 and 407 share a sentence, 404 and 429 have their own, 418 stands for other
    // client errors, and 502 and 503 for server errors. A socket cause starting with "Failed host
    // lookup" means DNS whether the type is ConnectionError or Unknown. For a core error the
    // status may come from the details or from the message, so "502 Bad Gateway" gives HTTP 502.
    // The code decides first: config_rejected with "502 bad" gives nothing.
    const Case cases[] = {
        {"receive time-out", client(HttpFailureType::ReceiveTimeout), timeout},
        {"bad certificate", client(HttpFailureType::BadCertificate), tls},
        {"cancelled", client(HttpFailureType::Cancelled), "The request was cancelled"},
        {"407", client(HttpFailureType::BadResponse, "", 407),
         "The server denied access (HTTP 407). The link may have expired, or the credentials "
         "are wrong"},
        {"404", client(HttpFailureType::BadResponse, "", 404),
         "Nothing was found at this address (HTTP 404). Check that the URL is correct"},
        {"429", client(HttpFailureType::BadResponse, "", 429),
         "Too many requests (HTTP 429). Wait a moment and try again"},
        {"418", client(HttpFailureType::BadResponse, "", 418),
         "The server rejected the request (HTTP 418)"},
        {"503", client(HttpFailureType::BadResponse, "", 503),
         "The server ran into a problem (HTTP 503). Try again later"},
        {"bad response without status", client(HttpFailureType::BadResponse),
         "Unknown network error"},
        {"DNS in a connection error",
         client(HttpFailureType::ConnectionError, "", {}, HttpInnerCause::Socket,
                "Failed host lookup: nowhere.invalid"),
         lookup},
        {"DNS in an unknown error",
         client(HttpFailureType::Unknown, "boom", {}, HttpInnerCause::Socket,
                "Failed host lookup: x"),
         lookup},
        {"refused",
         client(HttpFailureType::ConnectionError, "", {}, HttpInnerCause::Socket,
                "Connection refused"),
         connection},
        {"TLS cause", client(HttpFailureType::ConnectionError, "", {}, HttpInnerCause::Tls), tls},
        {"blank connection error", client(HttpFailureType::ConnectionError, "  "), connection},
        {"unknown with message", client(HttpFailureType::Unknown, "Redirect loop detected"),
         "Network request failed: Redirect loop detected"},
        {"DAV 401", std::make_exception_ptr(DAVException("PUT", "/x", 401, "Unauthorized")),
         "The server denied access (HTTP 401). The link may have expired, or the credentials "
         "are wrong"},
        {"DAV without status", std::make_exception_ptr(DAVException("PUT", "/x", {}, {})),
         connection},
        {"core 502 in message", core("request_bad_response", "502 Bad Gateway"),
         "The server ran into a problem (HTTP 502). Try again later"},
        {"core status in details",
         core("request_bad_response", "failed", records::Json{{"statusCode", 404}}),
         "Nothing was found at this address (HTTP 404). Check that the URL is correct"},
        {"core bad response by reason",
         core("request_bad_response", "odd", records::Json{{"reason", "dns"}}), lookup},
        {"core error time-out", core("request_error", "slow", records::Json{{"reason", "timeout"}}),
         timeout},
        {"core error without reason", core("request_error", "it broke"),
         "Network request failed: it broke"},
        {"core configuration rejection", core("config_rejected", "502 bad"), std::nullopt},
        {"plain error", std::make_exception_ptr(std::runtime_error("no")), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares optionals, so a sentence where none is expected fails just as a wrong sentence
        // does.
        EXPECT_EQ(network::networkErrorMessage(c.error, *messages), c.expected);
    }
}

// The reason is trimmed before use: " Not Found " with 404 ends in "404 Not Found", while a reason
// of spaces counts as absent and leaves "404". With neither status nor reason the text ends in "no
// response".
TEST(DavException, SaysTheRequestAndWhatTheServerAnswered)
{
    const struct {
        const char* name;
        // Status and reason are optional independently of each other, and the rows cover a reason
        // without a status as well.
        std::optional<int> status;
        std::optional<std::string> reason;
        const char* expected;
    } cases[] = {
        {"status and reason", 404, " Not Found ", "WebDAV GET /a failed: 404 Not Found"},
        {"blank reason", 404, "   ", "WebDAV GET /a failed: 404"},
        {"reason alone", {}, "Gone", "WebDAV GET /a failed: Gone"},
        {"blank reason, no status", {}, " ", "WebDAV GET /a failed: no response"},
        {"nothing", {}, {}, "WebDAV GET /a failed: no response"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DAVException error("GET", "/a", c.status, c.reason);
        // what() returns a C string, so this compares the characters and not the pointers.
        // message() has to carry the same text.
        EXPECT_STREQ(error.what(), c.expected);
        EXPECT_EQ(error.message(), c.expected);
    }
}

} // namespace
