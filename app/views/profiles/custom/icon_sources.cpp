/*
 * Builds the tabs of the icon picker from the icon sets, the used icons and the name matches,
 * picks the tab to show and filters the tabs for a search. iconSources() puts the result of
 * suggestedIcons() ahead of the sets; its list is what selectedIconSource() and searchIcons() work
 * on. Icons are told apart by address throughout, not by name.
 */
#include "app/views/profiles/custom/icon_sources.h"

#include "app/common/search_query.h"
#include "app/common/text_utilities.h"
#include "app/l10n/app_localizations.h"
#include "app/views/profiles/custom/icon_name_match.h"

#include <algorithm>
#include <unordered_set>

namespace views::profiles {

models::IconSetIcon recordIcon(const database::IconRecord& record)
{
    // A "data:" address carries the image itself, so its last segment would be no name. The empty
    // name also fits no target.
    const bool inline_ = record.url.starts_with("data:");
    return {inline_ ? std::string() : common::lastPathSegment(record.url), record.url};
}

std::vector<models::IconSetIcon> suggestedIcons(const std::vector<IconMatch>& setMatches,
                                                const std::vector<database::IconRecord>& records,
                                                const std::string& target)
{
    // used and usedNames grow together, so an index from matchIconNames() serves both.
    std::vector<models::IconSetIcon> used;
    std::vector<std::string> usedNames;
    for (const database::IconRecord& record : records) {
        used.push_back(recordIcon(record));
        usedNames.push_back(used.back().name);
    }
    std::vector<IconMatch> matches;
    std::unordered_set<std::string> urls;
    // Set matches go first, so an address matched both in a set and among the records keeps the
    // set's name.
    for (const IconMatch& match : setMatches)
        if (urls.insert(match.icon.url).second)
            matches.push_back(match);
    for (const IconNameMatch& match : matchIconNames(usedNames, target))
        if (urls.insert(used[match.index].url).second)
            matches.push_back({used[match.index], match.length, match.score});
    // The sort is stable, so matches equal in score and length keep set icons ahead of used ones.
    std::ranges::stable_sort(matches, [](const IconMatch& a, const IconMatch& b) {
        return a.score != b.score ? a.score > b.score : a.length < b.length;
    });
    if (matches.size() > kSuggestedMatches)
        matches.resize(kSuggestedMatches);

    std::vector<models::IconSetIcon> icons;
    // A new set rather than urls, which still holds the matches just cut: of 30 matches, a used
    // icon ranked 27th is absent here and so is added by the last loop.
    std::unordered_set<std::string> listed;
    for (IconMatch& match : matches) {
        listed.insert(match.icon.url);
        icons.push_back(std::move(match.icon));
    }
    for (models::IconSetIcon& icon : used)
        if (listed.insert(icon.url).second)
            icons.push_back(std::move(icon));
    return icons;
}

std::vector<IconSource> iconSources(const l10n::AppLocalizations& messages,
                                    const std::vector<models::IconSet>& sets,
                                    const std::vector<database::IconRecord>& records,
                                    const std::string& target,
                                    const std::vector<IconMatch>& setMatches)
{
    std::vector<IconSource> sources;
    if (auto suggested = suggestedIcons(setMatches, records, target); !suggested.empty())
        sources.push_back({kSuggestedSourceId, messages.recommendedIcons(), std::move(suggested)});
    for (const models::IconSet& set : sets)
        if (!set.icons.empty())
            sources.push_back({std::to_string(set.id), set.name, set.icons});
    return sources;
}

// The result points into sources, so it holds only while that vector lives unchanged.
const IconSource* selectedIconSource(const std::vector<IconSource>& sources,
                                     const std::optional<std::string>& chosenId,
                                     const std::string& currentValue)
{
    if (chosenId)
        for (const IconSource& source : sources)
            if (source.id == *chosenId)
                return &source;
    // The suggestions are passed over because they list used icons too: a current icon used before
    // would otherwise select them instead of its set.
    if (!currentValue.empty())
        for (const IconSource& source : sources)
            if (source.id != kSuggestedSourceId &&
                std::ranges::any_of(source.icons, [&](const models::IconSetIcon& icon) {
                    return icon.url == currentValue;
                }))
                return &source;
    return sources.empty() ? nullptr : &sources.front();
}

std::vector<IconSource> searchIcons(const std::vector<IconSource>& sources,
                                    const common::SearchQuery& query)
{
    std::vector<IconSource> found;
    std::unordered_set<std::string> listed;
    for (const IconSource& source : sources) {
        IconSource hits{source.id, source.title, {}};
        for (const models::IconSetIcon& icon : source.icons)
            if (!listed.contains(icon.url) && query.matches({icon.label()}))
                hits.icons.push_back(icon);
        // Added once the source is done, so two icons of one source that share an address both
        // stay. Only hits are added, so an address whose label fails here can still be found under
        // a later source with another label.
        for (const models::IconSetIcon& icon : hits.icons)
            listed.insert(icon.url);
        if (!hits.icons.empty())
            found.push_back(std::move(hits));
    }
    return found;
}

} // namespace views::profiles
