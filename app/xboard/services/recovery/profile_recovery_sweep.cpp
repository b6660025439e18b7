#include "app/xboard/services/recovery/profile_recovery_sweep.h"

#include "app/xboard/services/recovery/profile_entries.h"
#include "app/xboard/services/recovery/profile_file_error.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace xbpanel {
namespace {

using profile_entries::EntryType;

enum class ContentFiles { Allowed, NotAllowed };

void callIfGiven(const std::optional<EnsureCurrent>& ensureCurrent)
{
    if (ensureCurrent)
        (*ensureCurrent)();
}

bool isKnownRecoveryEntry(const QString& name, ContentFiles content)
{
    if (name == kPendingMarkerName || name == kRecoveryMarkerName)
        return true;
    return content == ContentFiles::Allowed && (name == kCandidateName || name == kBackupName);
}

// Answers false when the directory vanished meanwhile.
bool checkRecoveryEntries(const QString& directory, ContentFiles content,
                          const std::optional<EnsureCurrent>& ensureCurrent)
{
    const std::optional<QStringList> entries = profile_entries::children(directory);
    if (!entries)
        return false;
    for (const QString& entry : *entries) {
        callIfGiven(ensureCurrent);
        const EntryType type = profile_entries::entryType(entry);
        if (type == EntryType::NotFound)
            continue;
        if (type != EntryType::File || !isKnownRecoveryEntry(QFileInfo(entry).fileName(), content))
            throw RecoveryMaterialRetained("Unexpected recovery entry; marker retained", entry);
    }
    return true;
}

void removeRecoveryFile(const QString& path, const std::optional<EnsureCurrent>& ensureCurrent,
                        const std::function<void(const QString&)>& remove)
{
    callIfGiven(ensureCurrent);
    const EntryType type = profile_entries::entryType(path);
    if (type != EntryType::NotFound && type != EntryType::File)
        throw RecoveryMaterialRetained("Recovery entry changed; retained", path);
    remove(path);
}

enum class MarkerVerdict { Matches, Foreign, Unreadable };

MarkerVerdict judgeMarker(const QByteArray& bytes, const ProfileRecoveryOwner& owner,
                          const QString& profileFileName, ProfileRecoveryDiagnostics& diagnostics)
{
    nlohmann::json marker;
    try {
        marker = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception&) {
        diagnostics.report(ProfileRecoveryWarning::MalformedMetadata);
        return MarkerVerdict::Unreadable;
    }
    const auto schema = marker.is_object() ? marker.find("schema") : marker.end();
    if (!marker.is_object() || schema == marker.end() || !schema->is_number_integer() ||
        *schema != 1) {
        diagnostics.report(ProfileRecoveryWarning::UnsupportedSchema);
        return MarkerVerdict::Unreadable;
    }
    std::string identity[3];
    const char* keys[3] = {"flavor", "owner", "profile"};
    for (int i = 0; i < 3; ++i) {
        const auto value = marker.find(keys[i]);
        if (value == marker.end() || !value->is_string() || value->get<std::string>().empty()) {
            diagnostics.report(ProfileRecoveryWarning::InvalidIdentity);
            return MarkerVerdict::Unreadable;
        }
        identity[i] = value->get<std::string>();
    }
    const bool matches = identity[0] == owner.flavorId && identity[1] == owner.owner &&
                         identity[2] == profileFileName.toStdString();
    return matches ? MarkerVerdict::Matches : MarkerVerdict::Foreign;
}

// Whose a recovery directory is; none when it names nobody. A write killed before its marker's
// rename leaves the marker under its pending name: whole, it names the owner as well as the
// final one would. A torn one is what such a kill leaves rather than damage worth reporting.
std::optional<MarkerVerdict> judgeRecoveryDirectory(const QString& directory,
                                                    const ProfileRecoveryOwner& owner,
                                                    const QString& profileFileName,
                                                    ProfileRecoveryDiagnostics& diagnostics)
{
    const QDir folder(directory);
    const QString markerPath = folder.filePath(kRecoveryMarkerName);
    const EntryType markerType = profile_entries::entryType(markerPath);
    if (markerType == EntryType::File) {
        const std::optional<QByteArray> marker = profile_entries::readIfPresent(markerPath);
        if (!marker)
            return std::nullopt;
        return judgeMarker(*marker, owner, profileFileName, diagnostics);
    }
    const QString pendingPath = folder.filePath(kPendingMarkerName);
    if (markerType != EntryType::NotFound ||
        profile_entries::entryType(pendingPath) != EntryType::File)
        return std::nullopt;
    const std::optional<QByteArray> pending = profile_entries::readIfPresent(pendingPath);
    if (!pending)
        return std::nullopt;
    ProfileRecoveryDiagnostics unreported([](ProfileRecoveryWarning) {});
    return judgeMarker(*pending, owner, profileFileName, unreported);
}

} // namespace

void removeRecoveryDirectory(const QString& directory,
                             const std::optional<EnsureCurrent>& ensureCurrent,
                             const std::function<void(const QString&)>& remove)
{
    const auto removeEntry = remove ? remove : profile_entries::deleteIfPresent;
    callIfGiven(ensureCurrent);
    const EntryType type = profile_entries::entryType(directory);
    if (type == EntryType::NotFound)
        return;
    if (type != EntryType::Directory)
        throw RecoveryMaterialRetained("Recovery directory changed; retained", directory);
    if (!checkRecoveryEntries(directory, ContentFiles::Allowed, ensureCurrent))
        return;
    const QDir folder(directory);
    for (const char* name : {kCandidateName, kBackupName})
        removeRecoveryFile(folder.filePath(name), ensureCurrent, removeEntry);
    if (!checkRecoveryEntries(directory, ContentFiles::NotAllowed, ensureCurrent))
        return;
    for (const char* name : {kPendingMarkerName, kRecoveryMarkerName})
        removeRecoveryFile(folder.filePath(name), ensureCurrent, removeEntry);
    callIfGiven(ensureCurrent);
    removeEntry(directory);
}

void sweepProfileRecovery(const ProfileRecoveryOwner& owner, const QString& target,
                          const std::optional<EnsureCurrent>& ensureCurrent,
                          const std::optional<QString>& excludeDirectory,
                          ProfileRecoveryDiagnostics& diagnostics)
{
    callIfGiven(ensureCurrent);
    const QFileInfo targetInfo(target);
    const std::optional<QStringList> entries = profile_entries::children(targetInfo.absolutePath());
    if (!entries)
        return;
    const QString excluded = excludeDirectory ? QFileInfo(*excludeDirectory).fileName() : QString();
    for (const QString& entry : *entries) {
        callIfGiven(ensureCurrent);
        const QString name = QFileInfo(QString(entry).replace('\\', '/')).fileName();
        if (!name.startsWith(kRecoveryDirectoryPrefix) || name == excluded ||
            profile_entries::entryType(entry) != EntryType::Directory)
            continue;
        if (judgeRecoveryDirectory(entry, owner, targetInfo.fileName(), diagnostics) !=
            MarkerVerdict::Matches)
            continue;
        try {
            removeRecoveryDirectory(entry, ensureCurrent);
        } catch (const ProfileFileError& failure) {
            if (failure.code() != codes::kRecoveryMaterialRetained.code)
                throw;
            qWarning().noquote() << "[ProfileRecovery] leftover retained:" << failure.what();
        }
    }
}

} // namespace xbpanel
