#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>
#include <string>

namespace network {

// A download address as users paste it: lenient parsing, and a password holding "@" is read
// by taking the last "@" of the authority as the end of the user info. Only http and https
// with a host are accepted.
[[nodiscard]] std::optional<QUrl> parseRemoteUri(const std::string& text);

// The percent-decoded part of the user info, or the part as written when an escape is
// invalid.
[[nodiscard]] std::string decodeUserInfo(const std::string& part);

// A download address split into the address without user info and, when it had user info, the
// value of a Basic "authorization" header made from it.
struct RemoteTarget {
    QUrl url;
    std::optional<QByteArray> authorization;
};

// Throws a CodedFailure kDownloadAddressInvalid for a text that is not an http or https
// address.
[[nodiscard]] RemoteTarget remoteTargetFromText(const std::string& text);

} // namespace network
