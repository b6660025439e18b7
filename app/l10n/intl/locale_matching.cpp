#include "app/l10n/intl/locale_matching.h"

#include "app/models/common/ascii_case.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace l10n {

namespace {

constexpr std::size_t kNoSeparator = std::string_view::npos;

bool isSeparator(char c)
{
    return c == '-' || c == '_';
}

std::size_t separatorIndex(std::string_view name)
{
    if (name.size() < 3)
        return kNoSeparator;
    if (isSeparator(name[2]))
        return 2;
    if (name.size() < 4)
        return kNoSeparator;
    if (isSeparator(name[3]))
        return 3;
    return kNoSeparator;
}

} // namespace

std::string canonicalizedLocale(std::string_view name)
{
    if (name == "C")
        return "en_ISO";
    if (name.size() < 5)
        return std::string(name);
    const std::size_t separator = separatorIndex(name);
    if (separator == kNoSeparator)
        return std::string(name);
    const std::string_view region = name.substr(separator + 1);
    return std::string(name.substr(0, separator)) + "_" +
           (region.size() <= 3 ? models::upperAscii(region) : std::string(region));
}

std::string languageAndRegion(std::string_view name)
{
    if (name.size() < 10)
        return std::string(name);
    const std::size_t separator = separatorIndex(name);
    if (separator == kNoSeparator)
        return std::string(name);
    // Skips the separator, the four letters of the script and the separator behind them.
    const std::string_view region = name.substr(separator + 6);
    return std::string(name.substr(0, separator)) + "_" +
           (region.size() < 4 ? models::upperAscii(region) : std::string(region));
}

std::string shortLocale(std::string_view name)
{
    if (name == "invalid")
        return "in";
    if (name.size() < 2)
        return std::string(name);
    const std::size_t separator = separatorIndex(name);
    if (separator == kNoSeparator)
        return name.size() > 3 ? std::string(name) : models::lowerAscii(name);
    return models::lowerAscii(name.substr(0, separator));
}

std::string deprecatedLocale(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kAliases{{
        {"iw", "he"},
        {"he", "iw"},
        {"fil", "tl"},
        {"tl", "fil"},
        {"id", "in"},
        {"in", "id"},
        {"no", "nb"},
        {"nb", "no"},
    }};
    for (const auto& [from, to] : kAliases) {
        if (name == from)
            return std::string(to);
    }
    return std::string(name);
}

std::optional<std::string> matchLocale(std::string_view name,
                                       const std::function<bool(std::string_view)>& exists)
{
    const std::array<std::string, 8> candidates{
        std::string(name),
        canonicalizedLocale(name),
        languageAndRegion(name),
        shortLocale(name),
        deprecatedLocale(name),
        deprecatedLocale(shortLocale(name)),
        deprecatedLocale(canonicalizedLocale(name)),
        "fallback",
    };
    for (const std::string& candidate : candidates) {
        if (exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace l10n
