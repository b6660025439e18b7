#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"
#include "app/xboard/services/recovery/profile_recovery_owner.h"
#include "app/xboard/services/recovery/profile_sync_errors.h"
#include "app/xboard/services/retry_pause.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace xbpanel {

// Preparing failed and its recovery directory could not be removed either.
class XbProfilePreparationFailure final : public records::CodedException {
public:
    explicit XbProfilePreparationFailure(const std::string& cause)
        : CodedException(textOf(cause), codes::kProfilePreparationFailed, textOf(cause),
                         std::nullopt)
    {}

private:
    static std::string textOf(const std::string& cause)
    {
        return "Profile write preparation failed and left material behind: " + cause;
    }
};

// Replaces a profile's file with downloaded content so that an interruption at any moment
// leaves the old file or the new one. Everything of one write lives in a recovery directory
// beside the target: its marker (who it belongs to), the candidate and a copy of the old
// content. Order of use: prepare, commit, then either markCommitted once the caller's own
// steps stood, or rollback; cleanUp in every case. ensureCurrent runs before every file step,
// so a write stops at its next step once its session ends.
class XbProfileFileWrite final {
public:
    // Creates the recovery directory with its marker and the candidate. When a later step of
    // this fails, the directory is removed again and the first error passes on; when that
    // removal fails too, XbProfilePreparationFailure.
    [[nodiscard]] static XbProfileFileWrite prepare(QByteArray content, EnsureCurrent ensureCurrent,
                                                    const ProfileRecoveryOwner& owner,
                                                    const QString& target,
                                                    RetryPause pause = systemRetryPause());

    // Keeps the old content as the backup and renames the candidate onto the target. Reads
    // and the rename are retried after 100, 200 and 400 ms (three waits in all) while another
    // program holds the target; a read-only target fails at once, and a target that changed
    // since the backup was read fails with "Profile changed during write".
    QCoro::Task<void> commit();

    // The caller's own steps stood: the old content is never put back.
    void markCommitted() { m_committed = true; }

    // Puts the old content back (or deletes the target when there was none) unless the write
    // is committed or the candidate never took the target's place. A target that someone
    // else changed meanwhile is left alone, and the backup with its directory is kept.
    void rollback();

    // Removes the recovery directory and answers the error instead of throwing it; does
    // nothing while a failed rollback keeps the backup.
    [[nodiscard]] std::exception_ptr cleanUp();

    [[nodiscard]] const QString& recoveryDirectory() const { return m_directory; }
    [[nodiscard]] QString candidatePath() const;

private:
    XbProfileFileWrite(QString target, QString directory, EnsureCurrent ensureCurrent,
                       RetryPause pause);

    [[nodiscard]] QString backupPath() const;
    // The target's bytes, none when it does not exist.
    [[nodiscard]] std::optional<QByteArray> readTarget() const;
    void swapCandidateIn();
    template <typename Step>
    QCoro::Task<void> retryingWhileHeld(Step step);

    QString m_target;
    QString m_directory;
    EnsureCurrent m_ensureCurrent;
    RetryPause m_pause;
    int m_waits = 0;
    std::optional<QByteArray> m_backup;
    std::optional<QByteArray> m_candidateBytes;
    bool m_replaced = false;
    bool m_committed = false;
    bool m_restoring = false;
};

} // namespace xbpanel
