/*
 * Scores completion labels against the typed text and turns a list of suggestions into a short
 * ranked one. complete refuses an empty prefix and passes the rest to rankSuggestions, which drops
 * repeated labels, scores the others through matchScore, sorts them and cuts the list. matchScore
 * compares bytes when both strings are ASCII and goes through QString otherwise; both routes use
 * the same bases and order of tests, so a change to one has to be made in the other.
 */
#include "app/features/editor/completion_matcher.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <unordered_set>

namespace features::editor {

namespace {

// The bases lie 1000 apart so that the kind of match outweighs the length subtracted from it, as
// long as a label's length and word index together stay below 1000. For "proxy-groups" (12 long),
// "pr" scores 3000 - 12 + 100 = 3088, "PR" 2988, "gr" 2000 - 6 - 12 = 1982 and "pg" 1000 - 12 =
// 988.
constexpr int kPrefixBase = 3000;
constexpr int kSameCaseBonus = 100;
constexpr int kWordStartBase = 2000;
constexpr int kSubsequenceBase = 1000;

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The result points into the QString's own buffer, so it must not outlive the string or a change
// to it.
std::u16string_view view(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

// Expects both strings already lower-cased and their first characters already found equal.
bool isSubsequenceAfterFirst(const QString& label, const QString& prefix)
{
    qsizetype at = 1;
    for (qsizetype i = 1; i < prefix.size(); ++i) {
        at = label.indexOf(prefix[i], at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The cast matters: std::tolower is undefined for a negative char other than EOF.
char lower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return lower(a) == lower(b); });
}

// Needs 1 <= index < label.size(), which the caller's loop guarantees; index 0 would wrap around
// in the subtraction.
bool isAsciiWordBoundary(std::string_view label, std::size_t index)
{
    const char before = label[index - 1];
    if (before == '-' || before == '_' || before == '.')
        return true;
    return std::islower(static_cast<unsigned char>(before)) &&
           std::isupper(static_cast<unsigned char>(label[index]));
}

// The same scores as below without converting: labels and prefixes are nearly always ASCII,
// and ranking runs over every name of a large document on each keystroke.
std::optional<int> asciiScore(std::string_view label, std::string_view prefix)
{
    if (prefix.empty())
        return 0;
    const auto length = static_cast<int>(label.size());
    if (startsWithIgnoringCase(label, prefix))
        return kPrefixBase - length + (label.starts_with(prefix) ? kSameCaseBonus : 0);
    for (std::size_t i = 1; i < label.size(); ++i) {
        if (isAsciiWordBoundary(label, i) && startsWithIgnoringCase(label.substr(i), prefix))
            return kWordStartBase - static_cast<int>(i) - length;
    }
    if (label.empty() || lower(label[0]) != lower(prefix[0]))
        return std::nullopt;
    std::size_t at = 1;
    // Takes the earliest occurrence of each letter and moves past it, so a letter typed twice
    // needs two places in the label: "aa" does not match "ab".
    for (std::size_t i = 1; i < prefix.size(); ++i) {
        while (at < label.size() && lower(label[at]) != lower(prefix[i]))
            ++at;
        if (at == label.size())
            return std::nullopt;
        ++at;
    }
    return kSubsequenceBase - length;
}

std::optional<int> score(const QString& label, const QString& prefix)
{
    if (prefix.isEmpty())
        return 0;
    const auto length = static_cast<int>(label.size());
    if (label.startsWith(prefix, Qt::CaseInsensitive))
        return kPrefixBase - length + (label.startsWith(prefix) ? kSameCaseBonus : 0);
    const QString lowerLabel = label.toLower();
    const QString lowerPrefix = prefix.toLower();
    for (qsizetype i = 1; i < label.size(); ++i) {
        // The boundary is looked up in the original label because lower-casing erases the
        // upper-case letters that mark word starts; the text is compared in the lowered copies.
        if (isWordBoundary(view(label), static_cast<std::size_t>(i)) &&
            QStringView(lowerLabel).mid(i).startsWith(lowerPrefix))
            return kWordStartBase - static_cast<int>(i) - length;
    }
    if (!label.isEmpty() && lowerLabel[0] == lowerPrefix[0] &&
        isSubsequenceAfterFirst(lowerLabel, lowerPrefix))
        return kSubsequenceBase - length;
    return std::nullopt;
}

} // namespace

std::optional<int> matchScore(std::string_view label, std::string_view prefix)
{
    if (isAscii(label) && isAscii(prefix))
        return asciiScore(label, prefix);
    return score(fromUtf8(label), fromUtf8(prefix));
}

bool isWordBoundary(std::u16string_view label, std::size_t index)
{
    if (index == 0 || index >= label.size())
        return false;
    const QChar before(label[index - 1]);
    if (before == u'-' || before == u'_' || before == u'.')
        return true;
    return before.isLower() && QChar(label[index]).isUpper();
}

std::vector<CompletionSuggestion>
rankSuggestions(std::string_view prefix, const std::vector<CompletionSuggestion>& suggestions)
{
    struct Scored {
        int score;
        const CompletionSuggestion* suggestion;
    };
    std::unordered_set<std::string_view> seen;
    std::vector<Scored> kept;
    for (const CompletionSuggestion& suggestion : suggestions) {
        // The label counts as seen before the tests below, so a first entry that is then dropped
        // still shuts out later ones with its label.
        if (!seen.insert(suggestion.label).second)
            continue;
        if (suggestion.label == prefix && !suggestion.snippet)
            continue;
        if (const auto value = matchScore(suggestion.label, prefix))
            kept.push_back({*value, &suggestion});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Scored& a, const Scored& b) { return a.score > b.score; });
    std::vector<CompletionSuggestion> ranked;
    const std::size_t count = std::min(kept.size(), kMaxSuggestions);
    ranked.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        ranked.push_back(*kept[i].suggestion);
    return ranked;
}

std::optional<Completion> complete(std::string_view prefix,
                                   const std::vector<CompletionSuggestion>& suggestions)
{
    if (prefix.empty())
        return std::nullopt;
    return Completion{std::string(prefix), rankSuggestions(prefix, suggestions)};
}

} // namespace features::editor
