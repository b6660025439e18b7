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

// The cases of a failed panel operation. The panel's screens word them through the error's
// own sentence, so none is shown through the error texts.
inline constexpr CodeEntry kPanelUnauthorized{"panel_unauthorized", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelServer{"panel_server", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelNetwork{"panel_network", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelSecurity{"panel_security", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelRateLimit{"panel_rate_limit", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelBusiness{"panel_business", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelUnexpected{"panel_unexpected", "panel", Audience::Internal};
inline constexpr CodeEntry kPanelUnconfirmed{"panel_unconfirmed", "panel", Audience::Internal};

inline constexpr CodeEntry kSealFailed{"seal_failed", "xboard", Audience::Internal};
inline constexpr CodeEntry kRandomSourceFailed{"random_source_failed", "xboard",
                                               Audience::Internal};
inline constexpr CodeEntry kEndpointRecheckTimeout{"endpoint_recheck_timeout", "xboard",
                                                   Audience::Internal};
inline constexpr CodeEntry kEndpointProbeTimeout{"endpoint_probe_timeout", "xboard",
                                                 Audience::Internal};
inline constexpr CodeEntry kBootstrapAttemptTimeout{"bootstrap_attempt_timeout", "xboard",
                                                    Audience::Internal};
inline constexpr CodeEntry kInstallerDownloadFailed{"installer_download_failed", "xboard",
                                                    Audience::Internal};
inline constexpr CodeEntry kDownloadCancelled{"download_cancelled", "xboard", Audience::Internal};
inline constexpr CodeEntry kMalformedDate{"malformed_date", "xboard", Audience::Internal};
// A file step of the panel's profile write or of its recovery.
inline constexpr CodeEntry kProfileFileFailed{"profile_file_failed", "profile file",
                                              Audience::Internal};
inline constexpr CodeEntry kProfileReadOnly{"profile_read_only", "profile file",
                                            Audience::Internal};
inline constexpr CodeEntry kRecoveryMaterialRetained{"recovery_material_retained", "profile file",
                                                     Audience::Internal};
inline constexpr CodeEntry kProfileCleanupFailed{"profile_cleanup_failed", "xboard",
                                                 Audience::Internal};
inline constexpr CodeEntry kProfileSyncCancelled{"profile_sync_cancelled", "xboard",
                                                 Audience::Internal};
inline constexpr CodeEntry kProfileValidationUnavailable{"profile_validation_unavailable", "xboard",
                                                         Audience::Internal};
inline constexpr CodeEntry kProfilePreparationFailed{"profile_preparation_failed", "xboard",
                                                     Audience::Internal};
inline constexpr CodeEntry kTutorialBaseInvalid{"tutorial_base_invalid", "xboard",
                                                Audience::Internal};
inline constexpr CodeEntry kSupportChatFailed{"support_chat_failed", "xboard", Audience::Internal};
inline constexpr CodeEntry kConnectionRejected{"connection_rejected", "xboard", Audience::Internal};

inline constexpr const CodeEntry* kAll[] = {
    &kSentryRestartRequired,
    &kSentryState,
    &kBootstrapFormat,
    &kSecureStoreName,
    &kSecureStoreIo,
    &kSecureStoreAbsent,
    &kSecureStoreTimeout,
    &kTokenStorageUnavailable,
    &kTokenDecryptFailed,
    &kTokenItemMissing,
    &kTokenCommitRejected,
    &kTokenCommitUnverified,
    &kTokenDeleteUnverified,
    &kTokenWriteUnverified,
    &kPanelUnauthorized,
    &kPanelServer,
    &kPanelNetwork,
    &kPanelSecurity,
    &kPanelRateLimit,
    &kPanelBusiness,
    &kPanelUnexpected,
    &kPanelUnconfirmed,
    &kSealFailed,
    &kRandomSourceFailed,
    &kEndpointRecheckTimeout,
    &kEndpointProbeTimeout,
    &kBootstrapAttemptTimeout,
    &kInstallerDownloadFailed,
    &kDownloadCancelled,
    &kMalformedDate,
    &kProfileFileFailed,
    &kProfileReadOnly,
    &kRecoveryMaterialRetained,
    &kProfileCleanupFailed,
    &kProfileSyncCancelled,
    &kProfileValidationUnavailable,
    &kProfilePreparationFailed,
    &kTutorialBaseInvalid,
    &kSupportChatFailed,
    &kConnectionRejected,
};

} // namespace xbpanel::codes
