#include "app/models/changelog/changelog.h"

#include "app/models/common/required_field.h"
#include "app/models/record/json_parse.h"

#include <QRegularExpression>
#include <QString>

namespace models {
namespace {

constexpr std::string_view kJsonMarker = "<!-- pelaxon:changelog:json";
constexpr std::string_view kCommentEnd = "-->";
constexpr std::string_view kBeginMarker = "<!-- pelaxon:changelog:begin -->";
constexpr std::string_view kEndMarker = "<!-- pelaxon:changelog:end -->";
constexpr std::int64_t kSupportedSchema = 2;

} // namespace

std::optional<std::string_view> titleKeyOf(ChangelogType type)
{
    switch (type) {
    case ChangelogType::Breaking:
        return "changelogBreaking";
    case ChangelogType::Feat:
        return "changelogFeatures";
    case ChangelogType::Fix:
        return "changelogFixes";
    case ChangelogType::Perf:
        return "changelogPerformance";
    case ChangelogType::Revert:
        return "changelogReverts";
    case ChangelogType::Unknown:
        break;
    }
    return std::nullopt;
}

ChangelogEntry ChangelogEntry::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    ChangelogEntry entry;
    entry.id = readRequired<std::string>(in, "id");
    in.read("scope", entry.scope);
    in.read("text", entry.text);
    return entry;
}

ChangelogGroup ChangelogGroup::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    ChangelogGroup group;
    if (const records::Json* type = in.find("type"); type && type->is_string())
        group.type = records::fromWire<ChangelogType>(type->get_ref<const std::string&>());
    in.read("entries", group.entries);
    return group;
}

ChangelogVersion ChangelogVersion::fromJson(const records::Json& json)
{
    const records::JsonReader in(json);
    ChangelogVersion version;
    version.version = readRequired<std::string>(in, "version");
    version.tag = readRequired<std::string>(in, "tag");
    in.read("date", version.date);
    in.read("prerelease", version.prerelease);
    in.read("groups", version.groups);
    return version;
}

std::vector<ChangelogGroup> ChangelogVersion::visibleGroups() const
{
    std::vector<ChangelogGroup> visible;
    for (const auto& group : groups) {
        if (group.type != ChangelogType::Unknown && !group.entries.empty())
            visible.push_back(group);
    }
    return visible;
}

std::optional<ChangelogVersion> parseReleaseChangelog(const std::optional<std::string>& notes,
                                                      const ChangelogWarning& warn)
{
    if (!notes)
        return std::nullopt;
    const std::size_t marker = notes->find(kJsonMarker);
    if (marker == std::string::npos)
        return std::nullopt;
    const std::size_t start = marker + kJsonMarker.size();
    const std::size_t end = notes->find(kCommentEnd, start);
    if (end == std::string::npos)
        return std::nullopt;
    Changelog changelog;
    try {
        const records::Json json =
            records::parseJson(std::string_view(*notes).substr(start, end - start));
        if (!json.is_object())
            throw records::wrongKind("an object", json);
        changelog = Changelog::fromJson(json);
    } catch (const std::exception& error) {
        warn(std::string("changelog decode failed ") + error.what());
        return std::nullopt;
    }
    if (changelog.schemaVersion != kSupportedSchema) {
        warn("changelog schema " + std::to_string(changelog.schemaVersion) + " is not supported");
        return std::nullopt;
    }
    if (changelog.versions.empty())
        return std::nullopt;
    return changelog.versions.front();
}

std::string_view changelogSection(std::string_view text)
{
    const std::size_t begin = text.find(kBeginMarker);
    if (begin == std::string_view::npos)
        return text;
    const std::size_t start = begin + kBeginMarker.size();
    const std::size_t end = text.find(kEndMarker, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::vector<std::string> changelogBullets(const std::optional<std::string>& notes)
{
    if (!notes)
        return {};
    static const QRegularExpression item(QStringLiteral("^[ \\t]*-[ \\t]+(.*)$"),
                                         QRegularExpression::MultilineOption);
    const std::string_view section = changelogSection(*notes);
    const QString text = QString::fromUtf8(section.data(), qsizetype(section.size()));
    std::vector<std::string> bullets;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const QString bullet = it.next().captured(1).trimmed();
        if (!bullet.isEmpty())
            bullets.push_back(bullet.toStdString());
    }
    return bullets;
}

} // namespace models
