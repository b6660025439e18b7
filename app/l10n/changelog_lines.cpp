#include "app/l10n/changelog_lines.h"

#include "app/l10n/app_localizations.h"

namespace l10n {

std::string changelogTypeTitle(const AppLocalizations& messages, models::ChangelogType type)
{
    switch (type) {
    case models::ChangelogType::Breaking:
        return messages.changelogBreaking();
    case models::ChangelogType::Feat:
        return messages.changelogFeatures();
    case models::ChangelogType::Fix:
        return messages.changelogFixes();
    case models::ChangelogType::Perf:
        return messages.changelogPerformance();
    case models::ChangelogType::Revert:
        return messages.changelogReverts();
    case models::ChangelogType::Unknown:
        break;
    }
    return {};
}

std::vector<ChangelogLine> changelogLines(const AppLocalizations& messages,
                                          const models::ChangelogVersion& version)
{
    std::vector<ChangelogLine> lines;
    for (const models::ChangelogGroup& group : version.visibleGroups()) {
        lines.push_back({ChangelogLineKind::Heading, group.type,
                         "\n" + changelogTypeTitle(messages, group.type) + "\n"});
        for (const models::ChangelogEntry& entry : group.entries)
            lines.push_back({ChangelogLineKind::Entry, group.type, "• " + entry.text + "\n"});
    }
    return lines;
}

} // namespace l10n
