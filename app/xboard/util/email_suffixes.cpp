/*
 * Cleans a list of allowed e-mail domains and uses it to pick a default domain, complete a typed
 * address and word the hint. The public functions each clean the list they are given, so callers
 * may pass it raw. Nothing is kept between calls apart from the compiled patterns.
 */
#include "app/xboard/util/email_suffixes.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <set>

namespace xbpanel {
namespace {

// Trimming comes first so that an "@" behind leading spaces is found: " @Example.COM " becomes
// "example.com". Only one "@" is removed, so "@@a.com" keeps one and is then refused by
// isUsable().
QString cleaned(const std::string& suffix)
{
    QString text = QString::fromStdString(suffix).trimmed();
    if (text.startsWith(QLatin1Char('@')))
        text.remove(0, 1);
    return text.toLower();
}

bool isUsable(const QString& suffix)
{
    // The Unicode option makes \s cover spaces outside ASCII too, such as the ideographic space.
    static const QRegularExpression forbidden(QStringLiteral("[\\s\\x00-\\x1f\\x7f@]"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    return !suffix.isEmpty() && !forbidden.match(suffix).hasMatch();
}

} // namespace

std::vector<std::string> normalizeEmailSuffixes(const std::vector<std::string>& suffixes)
{
    std::vector<std::string> out;
    // The set only detects repeats. The vector keeps the input order, which matters because
    // pickEmailSuffix() falls back to the first entry.
    std::set<std::string> seen;
    for (const std::string& entry : suffixes) {
        const QString suffix = cleaned(entry);
        if (!isUsable(suffix))
            continue;
        std::string text = suffix.toStdString();
        if (seen.insert(text).second)
            out.push_back(std::move(text));
    }
    return out;
}

std::optional<std::string> pickEmailSuffix(const std::vector<std::string>& suffixes,
                                           const std::optional<std::string>& chosen)
{
    const std::vector<std::string> allowed = normalizeEmailSuffixes(suffixes);
    if (chosen) {
        // The choice is cleaned like the list, so "@A.com" matches "a.com". A choice that is not
        // in the list is no error; it falls through to the first allowed entry.
        const std::string wanted = cleaned(*chosen).toStdString();
        if (std::find(allowed.begin(), allowed.end(), wanted) != allowed.end())
            return wanted;
    }
    if (allowed.empty())
        return std::nullopt;
    return allowed.front();
}

std::optional<std::string> composeEmailAddress(const std::string& input,
                                               const std::vector<std::string>& suffixes,
                                               const std::optional<std::string>& chosen)
{
    QString address = QString::fromStdString(input).trimmed();
    const std::vector<std::string> allowed = normalizeEmailSuffixes(suffixes);
    const std::optional<std::string> suffix = pickEmailSuffix(allowed, chosen);
    if (!address.contains(QLatin1Char('@')) && suffix)
        address += QLatin1Char('@') + QString::fromStdString(*suffix);
    static const QRegularExpression shape(
        QStringLiteral("^[^\\s\\x00-\\x1f\\x7f@]+@[^\\s\\x00-\\x1f\\x7f@]+$"),
        QRegularExpression::UseUnicodePropertiesOption);
    if (!shape.match(address).hasMatch())
        return std::nullopt;
    // The shape check has left exactly one "@", so section 1 is the whole domain. Lower case
    // serves the comparison only; the returned address keeps the letters as typed.
    const std::string domain = address.section(QLatin1Char('@'), 1).toLower().toStdString();
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), domain) == allowed.end())
        return std::nullopt;
    return address.toStdString();
}

std::string emailSuffixHint(const std::vector<std::string>& suffixes)
{
    const std::vector<std::string> allowed = normalizeEmailSuffixes(suffixes);
    // An empty list means that any domain is accepted, so the hint asks just for a complete
    // address. Otherwise "a.com" and "b.com" are listed as "@a.com、@b.com".
    if (allowed.empty())
        return "请输入完整有效的邮箱地址";
    std::string hint = "请输入有效邮箱，允许的后缀：";
    for (std::size_t index = 0; index < allowed.size(); ++index)
        hint += (index ? "、@" : "@") + allowed[index];
    return hint;
}

} // namespace xbpanel
