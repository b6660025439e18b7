/*
 * Saves a profile's configuration file, from given bytes or from a subscription download, and
 * reports on the file. New content goes to a candidate file first, is checked there, and replaces
 * the real file only once accepted, so a refusal leaves the old file as it was. updateFromUrl
 * prepares the label, the subscription data and the body, adds a stricter check and then goes
 * through saveFile. File work in both runs on background workers, while fileInfo works on the
 * calling thread.
 */
#include "app/profile_build/profile_files.h"

#include "app/common/common_print.h"
#include "app/common/inflate_if_compressed.h"
#include "app/common/message_exception.h"
#include "app/common/safe_file_write.h"
#include "app/common/stored_item_files.h"
#include "app/common/text_utilities.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/profile_build/configuration_document.h"
#include "app/profile_build/reserved_proxy_names.h"
#include "reactive/run_in_background.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace profile_build {
namespace {

// Removes the candidate on every way out of the save but a committed one.
class CandidateFile final {
public:
    explicit CandidateFile(QString path) : m_path(std::move(path)) {}
    // After a commit that moved the file away, the removal finds nothing and its failure is
    // ignored.
    ~CandidateFile() { QFile::remove(m_path); }
    // A copy would remove the same file a second time, perhaps while the other still needs it.
    CandidateFile(const CandidateFile&) = delete;
    CandidateFile& operator=(const CandidateFile&) = delete;
    [[nodiscard]] const QString& path() const { return m_path; }

private:
    QString m_path;
};

struct Candidate {
    QString target;
    QByteArray content;
};

struct Replacement {
    QString source;
    QString target;
};

QString writeCandidate(Candidate candidate)
{
    return common::writeTemporaryFile(candidate.target, candidate.content);
}

void commitCandidate(Replacement replacement)
{
    // The check may take a while between writing and committing, so a candidate that vanished
    // meanwhile gets a failure code of its own.
    if (!QFileInfo::exists(replacement.source))
        throw records::CodedFailure(records::codes::kFileGone,
                                    "The checked profile file " + replacement.source.toStdString() +
                                        " is gone");
    common::commitFileSafely(replacement.source, replacement.target);
}

// check, and then that what it accepted is a configuration at all.
QCoro::Task<std::optional<std::string>> checkConfiguration(ProfileFileCheck check, QString path,
                                                           std::string ageSecretKey)
{
    // The path is copied here because the next step still needs it.
    std::optional<std::string> message = co_await check(path, std::move(ageSecretKey));
    if (message)
        co_return message;
    // A refusal at this step arrives as an exception, not as a returned message.
    co_await reactive::runInBackground(&requireConfiguration, std::move(path));
    co_return std::nullopt;
}

} // namespace

QCoro::Task<models::Profile> profile_files::saveFile(models::Profile profile, QByteArray content,
                                                     ProfileFileCheck check, QString profilePath)
{
    const QString target = std::move(profilePath);
    // Held in the coroutine's frame, so the candidate lives through every wait below and is
    // removed when the coroutine ends or throws.
    const CandidateFile candidate(
        co_await reactive::runInBackground(&writeCandidate, Candidate{target, std::move(content)}));
    const std::optional<std::string> message =
        co_await check(candidate.path(), profile.ageSecretKey);
    // Thrown before the commit, so the target has not been touched.
    if (message)
        throw common::MessageException(*message);
    co_await reactive::runInBackground(&commitCandidate, Replacement{candidate.path(), target});
    // Set only after the commit, so a failed save does not count as an update. It changes only the
    // returned profile.
    profile.lastUpdateDate = models::DateTime::now();
    co_return profile;
}

QCoro::Task<models::Profile> profile_files::updateFromUrl(models::Profile profile,
                                                          SubscriptionDownloader download,
                                                          ProfileFileCheck check,
                                                          QString profilePath)
{
    SubscriptionResponse response = co_await download(profile.url);
    // Taken before the label is filled in below, so it tells whether the profile came with a label
    // of its own.
    const bool hasLabel = !common::firstNonBlank(profile.label, {}).empty();
    const common::SubscriptionHeaders headers =
        common::readSubscriptionHeaders(response.headers, hasLabel);
    for (const std::string& warning : headers.warnings)
        common::commonPrint().log(warning, models::LogLevel::Warning);
    // The profile's own label wins, then the file name from the headers, then the host or id: a
    // blank label with no file name ends up with the last.
    profile.label = common::firstNonBlank(profile.label,
                                          {headers.fileName.value_or(""), profile.urlHostOrId()});
    profile.subscriptionInfo = models::SubscriptionInfo::fromHeader(headers.userInfo);
    QByteArray body = co_await reactive::runInBackground(
        [](QByteArray bytes) {
            QByteArray inflated = common::inflateIfCompressed(bytes);
            // Names can be replaced only in inflated text, hence the order. With no replaced text
            // returned, the inflated bytes are used as they are.
            return withReservedProxyNamesReplaced(inflated).value_or(std::move(inflated));
        },
        std::move(response.body));
    // A server that answers with a document of another kind, which the core accepts as an empty
    // configuration, would otherwise leave a profile without proxies and its update a success.
    ProfileFileCheck checked = [check = std::move(check)](QString path, std::string key) {
        // The check is copied into the coroutine's own parameters, so the task does not depend on
        // this closure staying alive.
        return checkConfiguration(check, std::move(path), std::move(key));
    };
    co_return co_await saveFile(std::move(profile), std::move(body), std::move(checked),
                                std::move(profilePath));
}

std::optional<models::FileInfo> profile_files::fileInfo(const QString& profilePath)
{
    if (!QFileInfo::exists(profilePath)) {
        // A missing file is created empty along with its folders, so asking for information can
        // write to the disk. None is returned when the file cannot be created.
        QDir().mkpath(QFileInfo(profilePath).absolutePath());
        QFile created(profilePath);
        if (!created.open(QIODevice::WriteOnly))
            return std::nullopt;
    }
    return common::readFileInfo(profilePath);
}

} // namespace profile_build
