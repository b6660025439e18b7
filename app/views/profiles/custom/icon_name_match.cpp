/*
 * Scores icon file names against a target by plain text comparison. Both sides pass through
 * normalisedIconText(), the file names after losing their extension, so case, spaces and
 * punctuation play no part; matchIconNames() then tests equality before containment and records
 * the position and length of each name that fits.
 */
#include "app/views/profiles/custom/icon_name_match.h"

#include <QString>

#include <algorithm>

namespace views::profiles {
namespace {

bool isKeptIconCharacter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

std::string withoutExtension(const std::string& name)
{
    // ".svg" stays whole, as cutting at a leading dot would leave nothing.
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

std::string normalisedIconText(const std::string& text)
{
    std::string kept;
    // Compared as unsigned char, since bytes from 0x80 up are negative where char is signed and
    // would pass as ASCII.
    const bool ascii =
        std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        for (const char c : text) {
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (isKeptIconCharacter(static_cast<unsigned char>(lower)))
                kept += lower;
        }
        return kept;
    }
    // A few letters of other scripts lower-case into a-z (the Kelvin sign into k).
    for (const char32_t c : QString::fromUtf8(text).toLower().toUcs4())
        if (isKeptIconCharacter(c))
            kept += static_cast<char>(c);
    return kept;
}

std::vector<IconNameMatch> matchIconNames(const std::vector<std::string>& names,
                                          const std::string& target)
{
    std::vector<IconNameMatch> matches;
    const std::string wanted = normalisedIconText(target);
    if (wanted.empty())
        return matches;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name = normalisedIconText(withoutExtension(names[i]));
        if (name.empty())
            continue;
        int score = 0;
        // "netflix.svg" against "Netflix HK" compares "netflix" with "netflixhk" and scores 2. The
        // target "HK" is too short to be looked for inside names, so only an equal name such as
        // "hk.svg" fits it.
        if (name == wanted)
            score = 3;
        else if (name.size() >= 3 && wanted.find(name) != std::string::npos)
            score = 2;
        else if (wanted.size() >= 3 && name.find(wanted) != std::string::npos)
            score = 1;
        if (score > 0)
            matches.push_back({i, name.size(), score});
    }
    return matches;
}

} // namespace views::profiles
