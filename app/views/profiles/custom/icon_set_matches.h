#pragma once

#include "app/models/common/stored_item.h"
#include "app/views/profiles/custom/icon_sources.h"

#include "reactive/latest_compute.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {

// The icons of every set that fit the target name, computed again only when the sets or the
// target change. From kBackgroundIcons icons on the matching runs on a worker, for the newest
// inputs only: until it ends the previous matches stay (none the first time), and a result
// whose inputs changed meanwhile is dropped. A failed run is logged and counts as no matches.
// Main thread only.
class IconSetMatches final {
public:
    static constexpr std::size_t kBackgroundIcons = 1000;

    // changed() is called when a worker's matches arrive, never inside update().
    explicit IconSetMatches(std::function<void()> changed);

    void update(const std::vector<models::IconSet>& sets, const std::string& target);

    // None while the first matching of large sets runs.
    [[nodiscard]] const std::optional<std::vector<IconMatch>>& current() const { return m_matches; }

private:
    struct Request {
        std::vector<models::IconSetIcon> icons;
        std::string target;
    };

    std::function<void()> m_changed;
    std::optional<std::vector<models::IconSet>> m_sets;
    std::string m_target;
    std::optional<std::vector<IconMatch>> m_matches;
    // Last: its callback reaches the members above, and it drops its result when it goes.
    reactive::LatestCompute<Request, std::vector<IconMatch>> m_compute;
};

} // namespace views::profiles
