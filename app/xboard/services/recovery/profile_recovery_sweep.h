#pragma once

#include "app/xboard/services/recovery/profile_file_error.h"
#include "app/xboard/services/recovery/profile_recovery_diagnostics.h"
#include "app/xboard/services/recovery/profile_recovery_owner.h"
#include "app/xboard/services/recovery/profile_sync_errors.h"

#include <QString>

#include <functional>
#include <optional>

namespace xbpanel {

// Every recovery directory starts with this; the rest of its name is random.
inline constexpr char kRecoveryDirectoryPrefix[] = ".xb-profile-";
inline constexpr char kRecoveryMarkerName[] = "owner.json";
inline constexpr char kPendingMarkerName[] = "owner.pending";
inline constexpr char kCandidateName[] = "candidate.yaml";
inline constexpr char kBackupName[] = "previous.yaml";

// A recovery directory holds something a write did not put there, so it is kept as it is.
class RecoveryMaterialRetained final : public ProfileFileError {
public:
    RecoveryMaterialRetained(const std::string& message, const QString& path)
        : ProfileFileError(codes::kRecoveryMaterialRetained, message, path, {})
    {}
};

// Removes a recovery directory, content first and its marker last, so that an interrupted
// removal leaves a directory that still names its owner. An entry it does not know throws
// RecoveryMaterialRetained "Unexpected recovery entry; marker retained" and the directory stays.
// ensureCurrent, when given, runs before every step; remove deletes one entry.
void removeRecoveryDirectory(const QString& directory,
                             const std::optional<EnsureCurrent>& ensureCurrent = std::nullopt,
                             const std::function<void(const QString&)>& remove = {});

// Removes the recovery directories beside target that name owner and target's file name:
// material left by writes that were interrupted. The target already holds the old or the new
// content, so nothing is restored. A directory whose marker was never renamed into place is
// judged by its whole pending marker. Directories of other owners or profiles stay untouched;
// unreadable markers stay too and are reported to diagnostics. A directory that must be
// retained is logged and passed over, so that one odd leftover does not fail every write.
void sweepProfileRecovery(const ProfileRecoveryOwner& owner, const QString& target,
                          const std::optional<EnsureCurrent>& ensureCurrent = std::nullopt,
                          const std::optional<QString>& excludeDirectory = std::nullopt,
                          ProfileRecoveryDiagnostics& diagnostics = processRecoveryDiagnostics());

} // namespace xbpanel
