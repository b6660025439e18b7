#pragma once

#include "app/common/subscription_headers.h"
#include "app/models/common/stored_item.h"
#include "app/models/profile/profile.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace profile_build {

// A downloaded subscription: its bytes and its response headers as received.
struct SubscriptionResponse {
    QByteArray body;
    common::HeaderPairs headers;
};

// Fetches a subscription; errors propagate to the caller of the update.
using SubscriptionDownloader = std::function<QCoro::Task<SubscriptionResponse>(std::string url)>;

// Judges a candidate profile file: none when it is acceptable, else the message for the user.
// It may rewrite the file (decrypt it, convert it); what it leaves there is what is saved.
using ProfileFileCheck =
    std::function<QCoro::Task<std::optional<std::string>>(QString path, std::string ageSecretKey)>;

// Writing a profile's file. The record itself is stored by the profile list.
namespace profile_files {

// Writes content to a temporary file beside the profile's file, lets check judge it, and
// then replaces the profile's file atomically with what the check left. A refusal throws
// MessageException with the check's message; file errors throw std::runtime_error. Either
// way the profile's file is untouched and the temporary file is gone. Returns the profile
// stamped with the time of writing. profilePath is the profile's file (AppPath::profilePath).
[[nodiscard]] QCoro::Task<models::Profile> saveFile(models::Profile profile, QByteArray content,
                                                    ProfileFileCheck check, QString profilePath);

// Downloads the profile's url and saves the (unpacked) body like saveFile. An unlabelled
// profile takes the offered file name, else its host or id, as its label; the usage
// figures are replaced by those of the response (zeros without the header). Proxies named as
// the core's own policies are renamed first (withReservedProxyNamesReplaced). A body the check
// accepts that parses as YAML yet holds no configuration fails with CodedFailure
// "no_proxy_found", and the profile's file stays as it was.
[[nodiscard]] QCoro::Task<models::Profile> updateFromUrl(models::Profile profile,
                                                         SubscriptionDownloader download,
                                                         ProfileFileCheck check,
                                                         QString profilePath);

// The size and time of the profile's file at profilePath, created empty (with its folders)
// when missing, so that a form always has a file to edit; none when it cannot be made or read.
// Blocking: callers run it on a background worker.
[[nodiscard]] std::optional<models::FileInfo> fileInfo(const QString& profilePath);

} // namespace profile_files

} // namespace profile_build
