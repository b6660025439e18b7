#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace views::profiles {

// How well an icon's file name fits a group's name.
struct IconNameMatch {
    // Position of the name in the list matched.
    std::size_t index = 0;
    // Length of the normalised name: of two equal scores the shorter, tighter name ranks first.
    std::size_t length = 0;
    // 3: the same name; 2: the target contains the name; 1: the name contains the target.
    int score = 0;
    friend bool operator==(const IconNameMatch&, const IconNameMatch&) = default;
};

// Lower case with everything but a-z and 0-9 deleted, so "Netflix HK" reads "netflixhk".
[[nodiscard]] std::string normalisedIconText(const std::string& text);

// The names that fit target, in list order. A name is cut at its last "." (unless that is its
// first character) before normalising. Containment needs three characters on the contained
// side, so "hk.svg" never matches "Netflix HK" by accident. Plain data in and out: it runs on
// a worker for large icon sets.
[[nodiscard]] std::vector<IconNameMatch> matchIconNames(const std::vector<std::string>& names,
                                                        const std::string& target);

} // namespace views::profiles
