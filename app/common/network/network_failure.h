#pragma once

#include <exception>
#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace records {
class CodedException;
}

namespace network {

enum class NetworkFailureKind {
    Timeout,
    HostLookup,
    Connection,
    Tls,
    HttpStatus,
    Cancelled,
    Unknown
};

// A network failure reduced to what the user needs to know: its kind, the HTTP status of a
// status failure, and a detail text where one helps.
struct NetworkFailure {
    NetworkFailureKind kind = NetworkFailureKind::Unknown;
    std::optional<int> statusCode;
    std::optional<std::string> message;

    // None when the error is not a network failure.
    [[nodiscard]] static std::optional<NetworkFailure> fromError(std::exception_ptr error);
    // Sorts a coded failure (the core's request failures) by its code.
    [[nodiscard]] static std::optional<NetworkFailure>
    fromCodedError(const records::CodedException& error);

    [[nodiscard]] std::string text(const l10n::AppLocalizations& messages) const;

    friend bool operator==(const NetworkFailure&, const NetworkFailure&) = default;
};

// The one sentence shown for a network failure; none for any other error, so the caller can
// fall back to its own text. Never throws.
[[nodiscard]] std::optional<std::string>
networkErrorMessage(std::exception_ptr error, const l10n::AppLocalizations& messages);

} // namespace network
