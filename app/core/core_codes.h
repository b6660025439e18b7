#pragma once

#include "app/models/record/code_entry.h"

#include <string>

namespace core::codes {

using records::Audience;
using records::CodeEntry;

// Codes the core sends that the application branches on or has a sentence for; the network
// code lists the core's request failures it sorts. The core's
// messages are written for the user, so every failure of a core call is shown.
inline constexpr CodeEntry kRuleSetEmpty{"rule_set_empty", "core", Audience::Shown};
inline constexpr CodeEntry kRuleSetMixed{"rule_set_mixed", "core", Audience::Shown};
inline constexpr CodeEntry kRuleSetInvalid{"rule_set_invalid", "core", Audience::Shown};
inline constexpr CodeEntry kConfigRejected{"config_rejected", "core", Audience::Shown};
inline constexpr CodeEntry kNoResponse{"no_response", "core", Audience::Shown};
inline constexpr CodeEntry kCoreUnavailable{"core_unavailable", "core", Audience::Shown};
inline constexpr CodeEntry kServiceRefused{"service_refused", "core", Audience::Shown};

// The application's own failures of a core call, shown like the core's.
inline constexpr CodeEntry kTransportDisconnected{"transport_disconnected", "core",
                                                  Audience::Shown};
inline constexpr CodeEntry kTransportError{"transport_error", "core", Audience::Shown};
inline constexpr CodeEntry kEmptyResult{"empty_result", "core", Audience::Shown};
inline constexpr CodeEntry kSpillError{"spill_error", "core", Audience::Shown};
inline constexpr CodeEntry kInvalidResponse{"invalid_response", "core", Audience::Shown};
inline constexpr CodeEntry kTimeout{"timeout", "core", Audience::Shown};

// The application refused or failed to start the core itself.
inline constexpr CodeEntry kManifestMissing{"manifestMissing", "core launch", Audience::Shown};
inline constexpr CodeEntry kCoreUnreadable{"coreUnreadable", "core launch", Audience::Shown};
inline constexpr CodeEntry kCoreDigestMismatch{"coreDigestMismatch", "core launch",
                                               Audience::Shown};

// Codes the helper sends that the application branches on. A start through the helper and a
// start of its own fail with the same "processLaunchFailed", so both read the same.
inline constexpr CodeEntry kProcessLaunchFailed{"processLaunchFailed", "helper", Audience::Shown};
inline constexpr CodeEntry kCoreVerificationFailed{"coreVerificationFailed", "helper",
                                                   Audience::Internal};

// The application's own failures of a helper request.
inline constexpr CodeEntry kHelperTransportError{"transportError", "helper client",
                                                 Audience::Internal};
inline constexpr CodeEntry kHelperInvalidResponse{"invalidResponse", "helper client",
                                                  Audience::Internal};
inline constexpr CodeEntry kUnexpectedStatus{"unexpectedStatus", "helper client",
                                             Audience::Internal};
inline constexpr CodeEntry kInvalidSessionId{"invalidSessionId", "helper client",
                                             Audience::Internal};

inline constexpr CodeEntry kSpillMalformed{"spill_malformed", "core native", Audience::Internal};
inline constexpr CodeEntry kScriptTimeout{"script_timeout", "core native", Audience::Internal};
inline constexpr CodeEntry kScriptError{"script_error", "core native", Audience::Internal};
inline constexpr CodeEntry kScriptWithoutMain{"script_without_main", "core native",
                                              Audience::Internal};
inline constexpr CodeEntry kScriptWithoutResult{"script_without_result", "core native",
                                                Audience::Internal};
inline constexpr CodeEntry kPipeFolderRefused{"pipe_folder_refused", "core native",
                                              Audience::Internal};
inline constexpr CodeEntry kIpcBindFailed{"ipc_bind_failed", "core native", Audience::Internal};
inline constexpr CodeEntry kIpcFrameTooLarge{"ipc_frame_too_large", "core native",
                                             Audience::Internal};
inline constexpr CodeEntry kIpcNotConnected{"ipc_not_connected", "core native", Audience::Internal};
inline constexpr CodeEntry kCharsetInvalid{"charset_invalid", "core native", Audience::Internal};
inline constexpr CodeEntry kTransportDataInvalid{"transport_data_invalid", "core native",
                                                 Audience::Internal};
// Shown: a pipe that breaks fails the calls waiting on it with it.
inline constexpr CodeEntry kTransportState{"transport_state", "core native", Audience::Shown};
inline constexpr CodeEntry kNativeLibState{"native_lib_state", "core native", Audience::Internal};
inline constexpr CodeEntry kDocumentFormat{"document_format", "core native", Audience::Internal};
inline constexpr CodeEntry kEditorFileNotFound{"editor_file_not_found", "core native",
                                               Audience::Internal};
inline constexpr CodeEntry kEditorNotUtf8{"editor_not_utf8", "core native", Audience::Internal};
inline constexpr CodeEntry kEditorUnreadable{"editor_unreadable", "core native",
                                             Audience::Internal};

// The lifecycle's failures; each reads as the launch failure at its root, if any.
inline constexpr CodeEntry kLifecycleClosed{"lifecycle_closed", "core lifecycle", Audience::Shown};
inline constexpr CodeEntry kLifecycleError{"lifecycle_error", "core lifecycle", Audience::Shown};
inline constexpr CodeEntry kSessionMismatch{"session_mismatch", "core lifecycle", Audience::Shown};
inline constexpr CodeEntry kPeerPidMismatch{"peer_pid_mismatch", "core lifecycle", Audience::Shown};
inline constexpr CodeEntry kStartFailed{"start_failed", "core lifecycle", Audience::Shown};
inline constexpr CodeEntry kProcessCleanupFailed{"process_cleanup_failed", "core lifecycle",
                                                 Audience::Shown};
inline constexpr CodeEntry kProcessExitUnconfirmed{"process_exit_unconfirmed", "core lifecycle",
                                                   Audience::Shown};
inline constexpr CodeEntry kStopFailed{"stop_failed", "core lifecycle", Audience::Shown};
inline constexpr CodeEntry kUnexpectedDisconnect{"unexpected_disconnect", "core lifecycle",
                                                 Audience::Shown};
inline constexpr CodeEntry kTransportFailed{"transport_failed", "core lifecycle", Audience::Shown};
// A call made while no core runs since its start failed; it fails at once instead of waiting
// for a connection that cannot come.
inline constexpr CodeEntry kCoreNotStarted{"core_not_started", "core lifecycle", Audience::Shown};

inline constexpr const CodeEntry* kAll[] = {
    &kRuleSetEmpty,
    &kRuleSetMixed,
    &kRuleSetInvalid,
    &kConfigRejected,
    &kNoResponse,
    &kCoreUnavailable,
    &kServiceRefused,
    &kTransportDisconnected,
    &kTransportError,
    &kEmptyResult,
    &kSpillError,
    &kInvalidResponse,
    &kTimeout,
    &kManifestMissing,
    &kCoreUnreadable,
    &kCoreDigestMismatch,
    &kProcessLaunchFailed,
    &kCoreVerificationFailed,
    &kHelperTransportError,
    &kHelperInvalidResponse,
    &kUnexpectedStatus,
    &kInvalidSessionId,
    &kSpillMalformed,
    &kScriptTimeout,
    &kScriptError,
    &kScriptWithoutMain,
    &kScriptWithoutResult,
    &kPipeFolderRefused,
    &kIpcBindFailed,
    &kIpcFrameTooLarge,
    &kIpcNotConnected,
    &kCharsetInvalid,
    &kTransportDataInvalid,
    &kTransportState,
    &kNativeLibState,
    &kDocumentFormat,
    &kEditorFileNotFound,
    &kEditorNotUtf8,
    &kEditorUnreadable,
    &kLifecycleClosed,
    &kLifecycleError,
    &kSessionMismatch,
    &kPeerPidMismatch,
    &kStartFailed,
    &kProcessCleanupFailed,
    &kProcessExitUnconfirmed,
    &kStopFailed,
    &kUnexpectedDisconnect,
    &kTransportFailed,
    &kCoreNotStarted,
};

// A code as the core or the helper sent it, relayed as it came.
[[nodiscard]] inline records::RelayedCode fromCore(std::string code)
{
    return {std::move(code), "core"};
}
[[nodiscard]] inline records::RelayedCode fromHelper(std::string code)
{
    return {std::move(code), "helper"};
}

} // namespace core::codes
