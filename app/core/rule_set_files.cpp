/*
 * Has the core compile rule sets and keeps three files in step for each: the text, its compiled
 * form and a digest of the text it was compiled from. compileProvider works on the text in place,
 * whereas loadProviderContent compiles new content under a temporary name and hands the result to
 * installRuleSet. compileMissing uses lacksCompiledFile to find sets whose files disagree and
 * sends them through compileProvider again. The kind the core answers decides whether a compiled
 * file and digest are kept or removed. Hashing and installing run in the background, and the
 * coroutines wait for them.
 */
#include "app/core/rule_set_files.h"

#include "app/common/safe_file_write.h"
#include "app/core/core_codes.h"
#include "app/core/core_handler_interface.h"
#include "app/core/core_method_exception.h"
#include "app/models/common/stored_item_paths.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "reactive/run_in_background.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace core {

namespace {

// A missing key, a value that is no string and an unknown name all fail in the same way, so
// callers see one error for an answer they cannot use.
template <typename E>
E enumNamed(const records::Json& answer, const char* key)
{
    const auto found = answer.find(key);
    if (found == answer.end() || !found->is_string())
        throw records::CodedFailure(core::codes::kInvalidResponse, "No enum value with that name");
    const auto value = records::tryFromWire<E>(found->get<std::string>());
    if (!value)
        throw records::CodedFailure(core::codes::kInvalidResponse, "No enum value with that name");
    return *value;
}

QString underData(const QString& dataDir, const std::string& relative)
{
    return QDir(dataDir).filePath(QString::fromStdString(relative));
}

models::QueltProvider withKind(models::QueltProvider provider, const RuleSetKind& kind)
{
    provider.behavior = kind.behavior;
    provider.format = kind.format;
    return provider;
}

// A file that is already absent is fine; only one that exists and cannot be deleted throws.
void removeIfPresent(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw records::CodedFailure(records::codes::kFileUnwritable,
                                    "Unable to delete " + path.toStdString());
}

// Removes the temporary files of a load, whatever became of them.
class TemporaryFiles final {
public:
    explicit TemporaryFiles(QString path) : m_path(std::move(path)) {}
    // Results are ignored because the files may rightly be gone: after a successful install they
    // have been moved, and a set without a compiled form may have produced none.
    ~TemporaryFiles()
    {
        QFile::remove(m_path);
        QFile::remove(compiledPath());
    }
    // A copy would delete the files when it goes, while the original still needs them.
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;

    [[nodiscard]] const QString& path() const { return m_path; }
    // Where the core puts the compiled form of the file it is given.
    [[nodiscard]] QString compiledPath() const { return m_path + QStringLiteral(".mrs"); }

private:
    QString m_path;
};

// Bundles both values so that writeText takes a single argument when it is handed to
// runInBackground.
struct TextToWrite {
    QString target;
    QByteArray content;
};

QString writeText(TextToWrite text)
{
    return common::writeTemporaryFile(text.target, text.content);
}

// The SHA-256 of the file at path in hex; none when it cannot be read.
std::optional<QByteArray> digestOf(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the file to its end and returns false on a read error, so a partly read file
    // yields no digest.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return std::nullopt;
    return hash.result().toHex();
}

// The digest a compiled file was recorded as made from; none when there is none to read.
std::optional<QByteArray> recordedDigest(const QString& path)
{
    // SHA-256 in hex has 64 characters. Reading one more makes an overlong record differ from
    // every real digest instead of matching by its first 64.
    constexpr qint64 kDigestSize = 64;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(kDigestSize + 1);
}

struct SourceRecord {
    QString text;
    QString digestTarget;
};

// Without a text to read there is nothing a compiled file could be made from: no digest.
void recordSource(const SourceRecord& record)
{
    if (const std::optional<QByteArray> digest = digestOf(record.text))
        common::writeFileSafely(record.digestTarget, *digest);
    else
        removeIfPresent(record.digestTarget);
}

// Runs in the background for compileMissing, since lacksCompiledFile reads and hashes the texts.
// It takes its arguments by value and shares nothing with the caller.
std::vector<models::QueltProvider>
lackingCompiledFiles(QString dataDir, std::vector<models::QueltProvider> providers)
{
    std::erase_if(providers, [&](const models::QueltProvider& provider) {
        return !lacksCompiledFile(dataDir, provider);
    });
    return providers;
}

} // namespace

// The strings are taken by value because the coroutine may go on after the caller's arguments are
// gone. core is a reference and must outlive the task.
QCoro::Task<RuleSetKind> ruleSetCompile(CoreHandlerInterface& core, std::string name,
                                        std::string url)
{
    records::Json arguments = records::Json::object();
    arguments["name"] = std::move(name);
    arguments["url"] = std::move(url);
    const records::Json answer =
        co_await core.invoke(CoreMethod::RuleSetCompile, std::move(arguments));
    // Null is reported apart from other wrong types, with its own code. After both checks
    // enumNamed can rely on an object.
    if (answer.is_null())
        throw CoreMethodException(core::codes::kEmptyResult,
                                  "Core answered ruleSet.compile with nothing");
    if (!answer.is_object())
        throw CoreMethodException(core::codes::kInvalidResponse,
                                  "Core answered ruleSet.compile with " +
                                      std::string(answer.type_name()) +
                                      " where an object was expected");
    co_return RuleSetKind{enumNamed<models::RuleProviderBehavior>(answer, "behavior"),
                          enumNamed<models::RuleProviderFormat>(answer, "format")};
}

QCoro::Task<models::QueltProvider> compileProvider(CoreHandlerInterface& core, QString dataDir,
                                                   models::QueltProvider provider,
                                                   Download download)
{
    const QString dataPath = underData(dataDir, models::providerDataPath(provider));
    // The folder must exist before the core is asked to work in it, as on the first use of a data
    // folder.
    QDir().mkpath(QFileInfo(dataPath).path());
    // With Download::No the url stays empty, and the core compiles the file that is already there.
    const RuleSetKind kind = co_await ruleSetCompile(
        core, provider.fileName(), download == Download::Yes ? provider.url : std::string());
    // provider is moved from here on, which is why dataPath was worked out earlier. The paths
    // below are derived from result, which carries the kind just found.
    models::QueltProvider result = withKind(std::move(provider), kind);
    const QString digestPath = underData(dataDir, models::compiledSourceDigestPath(result));
    if (result.isCompilable()) {
        co_await reactive::runInBackground(&recordSource, SourceRecord{dataPath, digestPath});
    } else {
        // A set that was compilable before may have left these files; kept, they would belong to a
        // text that is no longer compiled.
        removeIfPresent(underData(dataDir, models::compiledProviderPath(result)));
        removeIfPresent(digestPath);
    }
    co_return result;
}

QCoro::Task<models::QueltProvider> loadProviderContent(CoreHandlerInterface& core, QString dataDir,
                                                       models::QueltProvider provider,
                                                       QByteArray content)
{
    const QString dataPath = underData(dataDir, models::providerDataPath(provider));
    // Lives in the coroutine's frame, so its destructor removes the temporary files both on return
    // and when a later step throws.
    const TemporaryFiles temporary(
        co_await reactive::runInBackground(&writeText, TextToWrite{dataPath, std::move(content)}));
    // The core finds the rule set by its file name in the rules folder.
    const RuleSetKind kind = co_await ruleSetCompile(
        core, QFileInfo(temporary.path()).fileName().toStdString(), std::string());
    models::QueltProvider result = withKind(std::move(provider), kind);
    RuleSetReplacement replacement{
        .text = temporary.path(),
        .textTarget = dataPath,
        .compiled = result.isCompilable() ? std::optional(temporary.compiledPath()) : std::nullopt,
        .compiledTarget = underData(dataDir, models::compiledProviderPath(result)),
        .digestTarget = underData(dataDir, models::compiledSourceDigestPath(result)),
    };
    // Has to be awaited before returning: temporary is destroyed at the end and would delete files
    // that are still being moved.
    co_await reactive::runInBackground(&installRuleSet, std::move(replacement));
    co_return result;
}

void installRuleSet(const RuleSetReplacement& replacement)
{
    if (replacement.compiled) {
        // Hashes the new text while it still has its temporary name, so the digest can be in place
        // before the text is.
        recordSource({replacement.text, replacement.digestTarget});
        common::commitFileSafely(*replacement.compiled, replacement.compiledTarget);
    } else {
        removeIfPresent(replacement.compiledTarget);
        removeIfPresent(replacement.digestTarget);
    }
    common::commitFileSafely(replacement.text, replacement.textTarget);
}

bool lacksCompiledFile(const QString& dataDir, const models::QueltProvider& provider)
{
    const QString text = underData(dataDir, models::providerDataPath(provider));
    // Nothing is lacking when the kind has no compiled form, or when there is no text to compile
    // from.
    if (!provider.isCompilable() || !QFileInfo::exists(text))
        return false;
    if (!QFileInfo::exists(underData(dataDir, models::compiledProviderPath(provider))))
        return true;
    const std::optional<QByteArray> recorded =
        recordedDigest(underData(dataDir, models::compiledSourceDigestPath(provider)));
    // The test for a missing record is needed by itself: if the text were unreadable too, two
    // empty optionals would compare equal and the set would pass as up to date.
    return !recorded || recorded != digestOf(text);
}

QCoro::Task<std::vector<models::QueltProvider>>
compileMissing(CoreHandlerInterface& core, QString dataDir,
               std::vector<models::QueltProvider> providers)
{
    // dataDir is captured by copy, because the check runs on another thread and the name is used
    // again below. providers is moved into the call and must not be used afterwards.
    auto checking = reactive::runInBackground(
        [dataDir](std::vector<models::QueltProvider> all) {
            return lackingCompiledFiles(dataDir, std::move(all));
        },
        std::move(providers));
    std::vector<models::QueltProvider> lacking = co_await std::move(checking);
    std::vector<models::QueltProvider> compiled;
    // One set at a time: each compile is awaited before the next starts. If one throws, the list
    // built so far is lost, but the sets already finished keep their files and digests on disk.
    for (models::QueltProvider& provider : lacking) {
        compiled.push_back(
            co_await compileProvider(core, dataDir, std::move(provider), Download::No));
    }
    co_return compiled;
}

} // namespace core
