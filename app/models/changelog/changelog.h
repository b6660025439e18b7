#pragma once

#include "app/models/record/record_fields.h"
#include "app/models/record/wire_enum.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace models {

enum class ChangelogType { Breaking, Feat, Fix, Perf, Revert, Unknown };

// Texts outside the table read as Unknown.
constexpr auto wireTable(ChangelogType)
{
    using enum ChangelogType;
    return records::wires<ChangelogType>({{Breaking, "breaking"},
                                          {Feat, "feat"},
                                          {Fix, "fix"},
                                          {Perf, "perf"},
                                          {Revert, "revert"},
                                          {Unknown, "unknown"}},
                                         Unknown);
}

// The message key of a group's title; none for Unknown.
[[nodiscard]] std::optional<std::string_view> titleKeyOf(ChangelogType type);

struct ChangelogEntry {
    std::string id;
    std::optional<std::string> scope;
    std::string text;

    static constexpr auto fields()
    {
        using R = ChangelogEntry;
        using records::field;
        return records::fields("ChangelogEntry", field("id", &R::id), field("scope", &R::scope),
                               field("text", &R::text));
    }
    // "id" is required.
    [[nodiscard]] static ChangelogEntry fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ChangelogEntry&, const ChangelogEntry&) = default;
};

struct ChangelogGroup {
    ChangelogType type = ChangelogType::Unknown;
    std::vector<ChangelogEntry> entries;

    static constexpr auto fields()
    {
        using R = ChangelogGroup;
        using records::field;
        return records::fields("ChangelogGroup", field("type", &R::type),
                               field("entries", &R::entries));
    }
    // A type that is not text reads as Unknown too.
    [[nodiscard]] static ChangelogGroup fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ChangelogGroup&, const ChangelogGroup&) = default;
};

struct ChangelogVersion {
    std::string version;
    std::string tag;
    std::string date;
    bool prerelease = false;
    std::vector<ChangelogGroup> groups;

    static constexpr auto fields()
    {
        using R = ChangelogVersion;
        using records::field;
        return records::fields("ChangelogVersion", field("version", &R::version),
                               field("tag", &R::tag), field("date", &R::date),
                               field("prerelease", &R::prerelease), field("groups", &R::groups));
    }
    // "version" and "tag" are required.
    [[nodiscard]] static ChangelogVersion fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ChangelogVersion&, const ChangelogVersion&) = default;

    // The groups worth a title: known type and at least one entry.
    [[nodiscard]] std::vector<ChangelogGroup> visibleGroups() const;
};

struct Changelog {
    std::int64_t schemaVersion = 0;
    std::vector<ChangelogVersion> versions;

    static constexpr auto fields()
    {
        using R = Changelog;
        using records::field;
        return records::fields("Changelog", field("schemaVersion", &R::schemaVersion),
                               field("versions", &R::versions));
    }
    [[nodiscard]] static Changelog fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Changelog&, const Changelog&) = default;
};

// Receives the warnings of a changelog that is present but unusable.
using ChangelogWarning = std::function<void(const std::string&)>;

// The newest version of the JSON changelog embedded in release notes, or none. A changelog
// of another schema than 2, or one that does not decode, is reported through warn.
[[nodiscard]] std::optional<ChangelogVersion>
parseReleaseChangelog(const std::optional<std::string>& notes, const ChangelogWarning& warn);

// The text between the begin and end markers; the whole text without a begin marker.
[[nodiscard]] std::string_view changelogSection(std::string_view text);

// The hyphen list of the notes' changelog section, items trimmed, empty ones dropped.
[[nodiscard]] std::vector<std::string> changelogBullets(const std::optional<std::string>& notes);

} // namespace models
