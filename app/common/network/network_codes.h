#pragma once

#include "app/models/record/code_entry.h"

namespace network::codes {

using records::Audience;
using records::CodeEntry;

// How a request of the HTTP client failed; each has the network sentence of its kind.
inline constexpr CodeEntry kConnectionTimeout{"connectionTimeout", "http client", Audience::Shown};
inline constexpr CodeEntry kSendTimeout{"sendTimeout", "http client", Audience::Shown};
inline constexpr CodeEntry kReceiveTimeout{"receiveTimeout", "http client", Audience::Shown};
inline constexpr CodeEntry kBadCertificate{"badCertificate", "http client", Audience::Shown};
inline constexpr CodeEntry kCancel{"cancel", "http client", Audience::Shown};
inline constexpr CodeEntry kBadResponse{"badResponse", "http client", Audience::Shown};
inline constexpr CodeEntry kConnectionError{"connectionError", "http client", Audience::Shown};
inline constexpr CodeEntry kUnknown{"unknown", "http client", Audience::Shown};

// A WebDAV request the server answered with a status it did not accept, or did not answer.
inline constexpr CodeEntry kDavHttpStatus{"httpStatus", "webdav", Audience::Shown};
inline constexpr CodeEntry kDavConnection{"connection", "webdav", Audience::Shown};

// A backup archive that cannot be restored; the backup action words its own refusal.
inline constexpr CodeEntry kBackupInvalid{"invalid", "backup", Audience::Internal};
inline constexpr CodeEntry kBackupNewerVersion{"newerVersion", "backup", Audience::Internal};

inline constexpr CodeEntry kResponseTooLarge{"response_too_large", "http client",
                                             Audience::Internal};
inline constexpr CodeEntry kReleaseNotVerified{"release_not_verified", "release updater",
                                               Audience::Shown};
inline constexpr CodeEntry kUpdateDownloadFailed{"update_download_failed", "release updater",
                                                 Audience::Shown};

// A request the core made for the application failed; sorted like the client's own failures.
inline constexpr CodeEntry kRequestBadResponse{"request_bad_response", "core", Audience::Shown};
inline constexpr CodeEntry kRequestError{"request_error", "core", Audience::Shown};

// Outside text that does not say what it must: a release's version or tag, an address typed in.
inline constexpr CodeEntry kReleaseVersionInvalid{"release_version_invalid", "release updater",
                                                  Audience::Internal};
inline constexpr CodeEntry kReleaseTagMissing{"release_tag_missing", "release updater",
                                              Audience::Internal};
inline constexpr CodeEntry kDavAddressInvalid{"dav_address_invalid", "webdav", Audience::Internal};
inline constexpr CodeEntry kDownloadAddressInvalid{"download_address_invalid", "downloads",
                                                   Audience::Internal};

inline constexpr CodeEntry kBackupFailed{"backup_failed", "network", Audience::Internal};
inline constexpr CodeEntry kScriptUpdateFailed{"script_update_failed", "network",
                                               Audience::Internal};
inline constexpr CodeEntry kIpQualitySourceFailed{"ip_quality_source_failed", "network",
                                                  Audience::Internal};
inline constexpr CodeEntry kIpQualityLookupFailed{"ip_quality_lookup_failed", "network",
                                                  Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kConnectionTimeout,
    &kSendTimeout,
    &kReceiveTimeout,
    &kBadCertificate,
    &kCancel,
    &kBadResponse,
    &kConnectionError,
    &kUnknown,
    &kDavHttpStatus,
    &kDavConnection,
    &kBackupInvalid,
    &kBackupNewerVersion,
    &kResponseTooLarge,
    &kReleaseNotVerified,
    &kUpdateDownloadFailed,
    &kRequestBadResponse,
    &kRequestError,
    &kReleaseVersionInvalid,
    &kReleaseTagMissing,
    &kDavAddressInvalid,
    &kDownloadAddressInvalid,
    &kBackupFailed,
    &kScriptUpdateFailed,
    &kIpQualitySourceFailed,
    &kIpQualityLookupFailed,
};

} // namespace network::codes
