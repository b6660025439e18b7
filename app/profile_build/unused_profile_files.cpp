/*
 * Lists the entries in the profile, provider, rule provider and script folders that nothing in
 * ProfileFilesInUse accounts for. Each folder gets one scan with its own keep test, and all scans
 * append to one list. Nothing is deleted here.
 */
#include "app/profile_build/unused_profile_files.h"

#include "app/settings/app_path.h"

#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <functional>
#include <optional>

namespace profile_build {
namespace {

enum class IncludeDirectories { No, Yes };

// The name without its last extension: "12.yaml.bak" gives "12.yaml".
QString withoutLastExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf('.');
    // A dot in first place does not count, so ".yaml" keeps its name instead of becoming empty.
    return dot > 0 ? name.left(dot) : name;
}

std::optional<std::int64_t> decimalId(const QString& name)
{
    const std::string text = name.toStdString();
    std::int64_t id = 0;
    // from_chars accepts a minus sign but no plus, so a leading plus is stepped over. The whole
    // name must be a number that fits: "+7" gives 7, while "12a", "+" and an overflowing number
    // give none.
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(begin, end, id);
    if (begin == end || error != std::errc() || ptr != end)
        return std::nullopt;
    return id;
}

void scanDirectory(const QString& path, const std::function<bool(const QString&)>& keep,
                   IncludeDirectories includeDirectories, const QDateTime& startedAt,
                   QStringList& unused)
{
    // Hidden and system entries are asked for explicitly, since QDir leaves them out otherwise and
    // they would never be listed.
    QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (includeDirectories == IncludeDirectories::Yes)
        filters |= QDir::Dirs;
    const QDir dir(path);
    if (!dir.exists())
        return;
    for (const QFileInfo& entry : dir.entryInfoList(filters, QDir::Name)) {
        if (keep(withoutLastExtension(entry.fileName())))
            continue;
        // A file written since the sweep began belongs to a profile being saved right now.
        if (startedAt.isValid() && entry.lastModified() >= startedAt)
            continue;
        unused << entry.filePath();
    }
}

std::function<bool(const QString&)> keepIds(const std::set<std::int64_t>& ids)
{
    // The set is held by reference and must outlive the returned function; here it belongs to
    // inUse, which outlasts every scan.
    return [&ids](const QString& name) {
        const std::optional<std::int64_t> id = decimalId(name);
        return id && ids.contains(*id);
    };
}

} // namespace

QStringList unusedProfileFiles(settings::AppPath& paths, const ProfileFilesInUse& inUse)
{
    QStringList unused;
    scanDirectory(paths.profilesPath(), keepIds(inUse.profileIds), IncludeDirectories::No,
                  inUse.startedAt, unused);
    scanDirectory(paths.providersPath(), keepIds(inUse.profileIds), IncludeDirectories::Yes,
                  inUse.startedAt, unused);
    scanDirectory(
        paths.ruleProvidersPath(),
        [&](const QString& name) { return inUse.providerFileNames.contains(name.toStdString()); },
        IncludeDirectories::No, inUse.startedAt, unused);
    scanDirectory(paths.scriptsDir(), keepIds(inUse.scriptIds), IncludeDirectories::No,
                  inUse.startedAt, unused);
    return unused;
}

} // namespace profile_build
