/*
 * Joins the icons of all sets into one list, scores their names against the target and keeps
 * copies of the icons that fit. update() does this in place for a short list and hands a longer
 * one to m_compute, whose callback stores the matches and then calls changed(). Both ways run the
 * same matching, so the size of the list affects when the matches arrive, not which they are.
 */
#include "app/views/profiles/custom/icon_set_matches.h"

#include "app/common/background_failure.h"
#include "app/views/profiles/custom/icon_name_match.h"

namespace views::profiles {
namespace {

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
    // The positions refer to the names from namesOf(), which keep the order of the icons, so the
    // same position finds the icon.
    for (const IconNameMatch& match : names)
        if (match.index < icons.size())
            matches.push_back({icons[match.index], match.length, match.score});
    return matches;
}

} // namespace

IconSetMatches::IconSetMatches(std::function<void()> changed)
    : m_changed(std::move(changed)),
      m_compute(
          [](Request request) {
              // Caught here rather than by the compute, so that a failure of a run whose inputs
              // changed meanwhile is dropped like its result would be.
              try {
                  return matchesOf(request.icons,
                                   matchIconNames(namesOf(request.icons), request.target));
              } catch (...) {
                  common::reportFailure("icon match error ", std::current_exception());
                  return std::vector<IconMatch>{};
              }
          },
          [this](std::vector<IconMatch> matches) {
              m_matches = std::move(matches);
              m_changed();
          })
{}

void IconSetMatches::update(const std::vector<models::IconSet>& sets, const std::string& target)
{
    // m_sets has no value before the first call, so that call gets past this test even with no
    // sets and an empty target.
    if (m_sets == sets && m_target == target)
        return;
    m_sets = sets;
    m_target = target;
    std::vector<models::IconSetIcon> icons;
    for (const models::IconSet& set : sets)
        icons.insert(icons.end(), set.icons.begin(), set.icons.end());
    if (icons.size() < kBackgroundIcons) {
        // Without this, a run still going for an earlier, larger input could later overwrite the
        // matches set here.
        m_compute.cancel();
        m_matches = matchesOf(icons, matchIconNames(namesOf(icons), target));
        return;
    }
    m_compute.submit({std::move(icons), target});
}

} // namespace views::profiles
