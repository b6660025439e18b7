#include "app/views/profiles/custom/icon_set_matches.h"

#include "app/common/background_failure.h"
#include "app/common/background_task.h"
#include "app/views/profiles/custom/icon_name_match.h"

#include "reactive/spawn.h"

namespace custom_editor {
namespace {

struct IconNamesInput {
    std::vector<std::string> names;
    std::string target;
};

std::vector<IconNameMatch> matchedNames(const IconNamesInput& input)
{
    return matchIconNames(input.names, input.target);
}

std::vector<std::string> namesOf(const std::vector<models::IconSetIcon>& icons)
{
    std::vector<std::string> names;
    names.reserve(icons.size());
    for (const models::IconSetIcon& icon : icons)
        names.push_back(icon.name);
    return names;
}

std::vector<IconMatch> matchesOf(const std::vector<models::IconSetIcon>& icons,
                                 const std::vector<IconNameMatch>& names)
{
    std::vector<IconMatch> matches;
    matches.reserve(names.size());
    for (const IconNameMatch& match : names)
        if (match.index < icons.size())
            matches.push_back({icons[match.index], match.length, match.score});
    return matches;
}

} // namespace

IconSetMatches::IconSetMatches(std::function<void()> changed) : m_changed(std::move(changed)) {}

void IconSetMatches::update(const std::vector<models::IconSet>& sets, const std::string& target)
{
    if (m_sets == sets && m_target == target)
        return;
    m_sets = sets;
    m_target = target;
    const std::uint64_t generation = ++m_generation;
    std::vector<models::IconSetIcon> icons;
    for (const models::IconSet& set : sets)
        icons.insert(icons.end(), set.icons.begin(), set.icons.end());
    if (icons.size() < kBackgroundIcons) {
        m_matches = matchesOf(icons, matchIconNames(namesOf(icons), target));
        return;
    }
    reactive::spawn(matchOnWorker(std::move(icons), target, generation), "icon match");
}

QCoro::Task<void> IconSetMatches::matchOnWorker(std::vector<models::IconSetIcon> icons,
                                                std::string target, std::uint64_t generation)
{
    const auto alive = m_lifetime.watch();
    std::vector<IconNameMatch> names;
    try {
        auto work = common::runInBackground(matchedNames,
                                            IconNamesInput{namesOf(icons), std::move(target)});
        names = co_await std::move(work);
    } catch (...) {
        common::reportFailure("icon match error ", std::current_exception());
    }
    if (!alive.isAlive() || generation != m_generation)
        co_return;
    m_matches = matchesOf(icons, names);
    m_changed();
}

} // namespace custom_editor
