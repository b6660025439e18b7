#pragma once

// Wire constants shared by the helper service and the application's helper client. This header
// must stay free of any dependency beyond the standard library: both sides include it.

#include <cstddef>
#include <string_view>

namespace helper_wire {

inline constexpr std::string_view kServiceName = "OmbrelHelperService";

// The reply header that tells the client which revision of the contract answered a ping.
inline constexpr std::string_view kProtocolHeader = "x-pelaxon-helper-protocol";
inline constexpr std::string_view kProtocolVersion = "8";

// Every request carries the owner's key (64 lowercase hex digits) in this header. Only the owner
// account and the service can read the key, so a request relayed by a proxy or made by a page
// cannot present it.
inline constexpr std::string_view kOwnerKeyHeader = "x-pelaxon-helper-key";
inline constexpr std::size_t kOwnerKeyLength = 64;

inline constexpr std::string_view kPingPath = "/ping";
inline constexpr std::string_view kStartPath = "/start";
inline constexpr std::string_view kStopPath = "/stop";
inline constexpr std::string_view kLogsPath = "/logs";
inline constexpr std::string_view kPingDigestKey = "coreSha256";

inline constexpr std::string_view kAddressKey = "address";
inline constexpr std::string_view kSessionIdKey = "sessionId";
inline constexpr std::string_view kPidKey = "pid";
inline constexpr std::string_view kStoppedKey = "stopped";
inline constexpr std::string_view kReasonKey = "reason";
inline constexpr std::string_view kCodeKey = "code";
inline constexpr std::string_view kMessageKey = "message";
inline constexpr std::string_view kDetailsKey = "details";
inline constexpr std::string_view kOsErrorKey = "osError";

inline constexpr std::string_view kReasonNotRunning = "notRunning";
inline constexpr std::string_view kReasonSessionMismatch = "sessionMismatch";

inline constexpr std::string_view kCodeNotFound = "notFound";
inline constexpr std::string_view kCodeInvalidRequest = "invalidRequest";
inline constexpr std::string_view kCodeInternalError = "internalError";
inline constexpr std::string_view kCodeCoreSha256Mismatch = "coreSha256Mismatch";
inline constexpr std::string_view kCodeCoreVerificationFailed = "coreVerificationFailed";
inline constexpr std::string_view kCodeProcessLaunchFailed = "processLaunchFailed";
inline constexpr std::string_view kCodeCoreStopFailed = "coreStopFailed";

inline constexpr std::size_t kMaxBodyBytes = 4096;

// The pipe address the core connects back to: this prefix and 32 lowercase hex digits.
inline constexpr std::string_view kCorePipePrefix = R"(\\.\pipe\PelaxonCore_)";
inline constexpr std::size_t kSessionIdLength = 32;

#ifdef _WIN32
inline constexpr std::string_view kCoreExecutableName = "OmbrelCore.exe";
// Volatile key under HKEY_LOCAL_MACHINE whose DWORD value "Port" holds the listening port.
inline constexpr std::wstring_view kRuntimeKeyPath =
    L"SYSTEM\\CurrentControlSet\\Services\\OmbrelHelperService\\Runtime";
inline constexpr std::wstring_view kRuntimePortValue = L"Port";
// Under the common application data folder: the owner's key, readable by the owner and SYSTEM.
inline constexpr std::wstring_view kOwnerKeyDirectory = L"OmbrelHelperService";
inline constexpr std::wstring_view kOwnerKeyFile = L"OwnerKey";
#else
inline constexpr std::string_view kCoreExecutableName = "OmbrelCore";
// The service root holds "Runtime/Port" (decimal ASCII) while the helper listens.
inline constexpr std::string_view kDefaultServiceRoot = "/run/ombrel-helper";
inline constexpr std::string_view kServiceRootEnvironment = "OMBREL_HELPER_ROOT";
inline constexpr std::string_view kRuntimeDirectory = "Runtime";
inline constexpr std::string_view kRuntimePortFile = "Port";
// "Owner/Key" under the service root holds the owner's key: a 0400 file of the owner in the
// owner's 0700 folder. The service keeps its own copy, readable by root alone.
inline constexpr std::string_view kOwnerKeyDirectory = "Owner";
inline constexpr std::string_view kOwnerKeyFile = "Key";
inline constexpr std::string_view kServiceKeyFile = "ServiceKey";
// The core pipe of an address is the socket file "<its last segment>.sock" in the owner's
// runtime folder, the first of:
// - "pelaxon" in the system's folder for the account ("/run/user/<uid>"), when that is a folder
//   of the account;
// - ".pelaxon" in the account's home folder (as the account database has it), when that is a
//   folder of the account that no one else may write and the socket's path stays within
//   kMaxSocketPathBytes: where the system keeps no folder for the account, a name in the shared
//   "/tmp" could be taken by another account first, one in the home folder cannot;
// - "/tmp/pelaxon-<uid>".
// The folder belongs to the owner and no one else may write it, so no other account can put a
// socket there; a folder that is not so is refused, never taken over.
inline constexpr std::string_view kUserRuntimeRoot = "/run/user/";
inline constexpr std::string_view kRuntimeFolderName = "pelaxon";
inline constexpr std::string_view kHomeRuntimeFolderName = ".pelaxon";
inline constexpr std::string_view kSharedRuntimePrefix = "/tmp/pelaxon-";
inline constexpr std::string_view kCoreSocketSuffix = ".sock";
// A socket's path, without the terminating zero that the system's address field also holds.
inline constexpr std::size_t kMaxSocketPathBytes = 107;
inline constexpr std::size_t kCoreSocketNameBytes = kCorePipePrefix.size() -
                                                    kCorePipePrefix.rfind('\\') - 1 +
                                                    kSessionIdLength + kCoreSocketSuffix.size();
#endif

} // namespace helper_wire
