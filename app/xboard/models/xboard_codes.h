#pragma once

#include "app/models/record/code_entry.h"

namespace xbpanel::codes {

using records::Audience;
using records::CodeEntry;

inline constexpr CodeEntry kSentryRestartRequired{"sentry_restart_required", "crash reporting",
                                                  Audience::Internal};
inline constexpr CodeEntry kSentryState{"sentry_state", "crash reporting", Audience::Internal};
inline constexpr CodeEntry kBootstrapFormat{"bootstrap_format", "bootstrap", Audience::Internal};

// Failures of a token storage or of the secure store beneath it.
inline constexpr CodeEntry kSecureStoreName{"secure_store_name", "token storage",
                                            Audience::Internal};
inline constexpr CodeEntry kSecureStoreIo{"secure_store_io", "token storage", Audience::Internal};
inline constexpr CodeEntry kSecureStoreAbsent{"secure_store_absent", "token storage",
                                              Audience::Internal};
inline constexpr CodeEntry kSecureStoreTimeout{"secure_store_timeout", "token storage",
                                               Audience::Internal};
inline constexpr CodeEntry kTokenStorageUnavailable{"token_storage_unavailable", "token storage",
                                                    Audience::Internal};
inline constexpr CodeEntry kTokenDecryptFailed{"token_decrypt_failed", "token storage",
                                               Audience::Internal};
inline constexpr CodeEntry kTokenItemMissing{"token_item_missing", "token storage",
                                             Audience::Internal};
inline constexpr CodeEntry kTokenCommitRejected{"token_commit_rejected", "token storage",
                                                Audience::Internal};
inline constexpr CodeEntry kTokenCommitUnverified{"token_commit_unverified", "token storage",
                                                  Audience::Internal};
inline constexpr CodeEntry kTokenDeleteUnverified{"token_delete_unverified", "token storage",
                                                  Audience::Internal};
inline constexpr CodeEntry kTokenWriteUnverified{"token_write_unverified", "token storage",
                                                 Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kSentryRestartRequired, &kSentryState,
    &kBootstrapFormat,       &kSecureStoreName,
    &kSecureStoreIo,         &kSecureStoreAbsent,
    &kSecureStoreTimeout,    &kTokenStorageUnavailable,
    &kTokenDecryptFailed,    &kTokenItemMissing,
    &kTokenCommitRejected,   &kTokenCommitUnverified,
    &kTokenDeleteUnverified, &kTokenWriteUnverified,
};

} // namespace xbpanel::codes
