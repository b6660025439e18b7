#include "app/widgets/update/changelog_spans.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/changelog_lines.h"

#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

namespace widgets {

std::vector<toolkit::TextSpan> buildChangelogSpans(toolkit::BuildContext& context,
                                                   const models::ChangelogVersion& version)
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const toolkit::TextStyle heading =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
    const toolkit::TextStyle entry =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    std::vector<toolkit::TextSpan> spans;
    for (const l10n::ChangelogLine& line :
         l10n::changelogLines(l10n::AppLocalizations::of(context), version)) {
        toolkit::TextSpan span{QString::fromStdString(line.text), entry, {}};
        if (line.kind == l10n::ChangelogLineKind::Heading) {
            span.style = heading;
            span.style.color = toolkit::Color(
                line.type == models::ChangelogType::Breaking ? scheme.error : scheme.primary);
        }
        spans.push_back(std::move(span));
    }
    return spans;
}

lumiq::UpdateNotesReader changelogNotesReader(toolkit::BuildContext& context,
                                              std::optional<std::string> notes,
                                              models::ChangelogWarning warn)
{
    if (!warn)
        warn = [](const std::string&) {};
    return [&context, notes = std::move(notes), warn = std::move(warn)](
               const QString&) -> std::optional<std::vector<toolkit::TextSpan>> {
        const std::optional<models::ChangelogVersion> version =
            models::parseReleaseChangelog(notes, warn);
        if (!version)
            return std::nullopt;
        return buildChangelogSpans(context, *version);
    };
}

} // namespace widgets
