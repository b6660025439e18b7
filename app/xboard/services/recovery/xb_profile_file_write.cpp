#include "app/xboard/services/recovery/xb_profile_file_write.h"

#include "app/xboard/services/recovery/profile_entries.h"
#include "app/xboard/services/recovery/profile_file_error.h"
#include "app/xboard/services/recovery/profile_recovery_sweep.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>

namespace xbpanel {
namespace {

using profile_entries::EntryType;

constexpr std::array<std::chrono::milliseconds, 3> kHeldFileDelays{
    std::chrono::milliseconds(100), std::chrono::milliseconds(200), std::chrono::milliseconds(400)};

QByteArray markerFor(const ProfileRecoveryOwner& owner, const QString& target)
{
    nlohmann::ordered_json marker;
    marker["schema"] = 1;
    marker["flavor"] = owner.flavorId;
    marker["owner"] = owner.owner;
    marker["profile"] = QFileInfo(target).fileName().toStdString();
    return QByteArray::fromStdString(marker.dump());
}

QString makeRecoveryDirectory(const QString& parent)
{
    QTemporaryDir directory(QDir(parent).filePath(QString(kRecoveryDirectoryPrefix) + "XXXXXX"));
    if (!directory.isValid())
        throw ProfileFileError("Cannot create the recovery directory", parent);
    directory.setAutoRemove(false);
    return directory.path();
}

} // namespace

XbProfileFileWrite::XbProfileFileWrite(QString target, QString directory,
                                       EnsureCurrent ensureCurrent, RetryPause pause)
    : m_target(std::move(target)), m_directory(std::move(directory)),
      m_ensureCurrent(std::move(ensureCurrent)), m_pause(std::move(pause))
{}

XbProfileFileWrite XbProfileFileWrite::prepare(QByteArray content, EnsureCurrent ensureCurrent,
                                               const ProfileRecoveryOwner& owner,
                                               const QString& target, RetryPause pause)
{
    ensureCurrent();
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        throw ProfileFileError("Cannot create the profile folder", parent);
    ensureCurrent();
    XbProfileFileWrite write(target, makeRecoveryDirectory(parent), ensureCurrent,
                             std::move(pause));
    try {
        const QDir directory(write.m_directory);
        const QString pending = directory.filePath(kPendingMarkerName);
        profile_entries::writeFlushed(pending, markerFor(owner, target));
        profile_entries::renameOnto(pending, directory.filePath(kRecoveryMarkerName));
        ensureCurrent();
        profile_entries::writeFlushed(write.candidatePath(), content);
        ensureCurrent();
    } catch (const std::exception& error) {
        if (write.cleanUp())
            throw XbProfilePreparationFailure(error.what());
        throw;
    }
    return write;
}

QString XbProfileFileWrite::candidatePath() const
{
    return QDir(m_directory).filePath(kCandidateName);
}

QString XbProfileFileWrite::backupPath() const
{
    return QDir(m_directory).filePath(kBackupName);
}

std::optional<QByteArray> XbProfileFileWrite::readTarget() const
{
    switch (profile_entries::entryType(m_target)) {
    case EntryType::NotFound:
        return std::nullopt;
    case EntryType::File:
        break;
    default:
        throw ProfileFileError("Profile destination is not a regular file", m_target);
    }
    std::error_code error;
    const auto status =
        std::filesystem::status(std::filesystem::path(m_target.toStdU16String()), error);
    if (error)
        throw ProfileFileError("Profile attributes unavailable", m_target, error);
    if ((status.permissions() & std::filesystem::perms::owner_write) ==
        std::filesystem::perms::none)
        throw ProfileReadOnlyError(m_target);
    return profile_entries::readIfPresent(m_target);
}

template <typename Step>
QCoro::Task<void> XbProfileFileWrite::retryingWhileHeld(Step step)
{
    for (;;) {
        m_ensureCurrent();
        std::optional<std::chrono::milliseconds> delay;
        try {
            step();
            co_return;
        } catch (const ProfileFileError& error) {
            if (error.code() == codes::kProfileReadOnly.code ||
                !isTransientFileError(error.systemError()) ||
                m_waits >= static_cast<int>(kHeldFileDelays.size()))
                throw;
            delay = kHeldFileDelays[static_cast<std::size_t>(m_waits++)];
        }
        m_ensureCurrent();
        co_await m_pause(*delay);
    }
}

QCoro::Task<void> XbProfileFileWrite::commit()
{
    m_waits = 0;
    // The steps are named before they are awaited: some compilers destroy a lambda in the
    // awaited expression twice.
    auto keepBackup = [this] { m_backup = readTarget(); };
    co_await retryingWhileHeld(std::move(keepBackup));
    m_ensureCurrent();
    if (m_backup)
        profile_entries::writeFlushed(backupPath(), *m_backup);
    m_candidateBytes = profile_entries::readIfPresent(candidatePath());
    if (!m_candidateBytes)
        throw ProfileFileError("Profile candidate vanished", candidatePath());
    auto swap = [this] { swapCandidateIn(); };
    co_await retryingWhileHeld(std::move(swap));
}

void XbProfileFileWrite::swapCandidateIn()
{
    if (readTarget() != m_backup)
        throw ProfileFileError("Profile changed during write", m_target);
    m_ensureCurrent();
    profile_entries::renameOnto(candidatePath(), m_target);
    m_replaced = true;
}

void XbProfileFileWrite::rollback()
{
    if (!m_replaced || m_committed)
        return;
    m_restoring = true;
    if (readTarget() != m_candidateBytes)
        throw ProfileFileError("Profile changed before recovery; backup retained", backupPath());
    if (m_backup)
        profile_entries::renameOnto(backupPath(), m_target);
    else
        profile_entries::deleteIfPresent(m_target);
    m_replaced = false;
    m_restoring = false;
}

std::exception_ptr XbProfileFileWrite::cleanUp()
{
    if (m_restoring)
        return nullptr;
    try {
        removeRecoveryDirectory(m_directory, std::nullopt, profile_entries::deleteIfPresent);
    } catch (const std::exception&) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace xbpanel
