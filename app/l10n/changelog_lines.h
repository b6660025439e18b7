#pragma once

#include "app/models/changelog/changelog.h"

#include <string>
#include <vector>

namespace l10n {

class AppLocalizations;

enum class ChangelogLineKind { Heading, Entry };

// One line of a release's changelog as the update dialog shows it; the dialog styles it by
// kind and type (a breaking heading stands out from the others).
struct ChangelogLine {
    ChangelogLineKind kind = ChangelogLineKind::Entry;
    models::ChangelogType type = models::ChangelogType::Unknown;
    std::string text;

    friend bool operator==(const ChangelogLine&, const ChangelogLine&) = default;
};

// The title of a group of changes of `type`; empty for an unknown type, which is never shown.
[[nodiscard]] std::string changelogTypeTitle(const AppLocalizations& messages,
                                             models::ChangelogType type);

// For each shown group of `version`, in stored order, its heading ("\n", title, "\n") and then
// one line per entry ("• ", text, "\n"). The lines carry their own breaks, so they join
// without separators; a version without shown groups gives no lines.
[[nodiscard]] std::vector<ChangelogLine> changelogLines(const AppLocalizations& messages,
                                                        const models::ChangelogVersion& version);

} // namespace l10n
