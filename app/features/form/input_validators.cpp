/*
 * Checks the text typed into settings rows and returns either nothing or a localized error. The
 * validators turn a missing text into an empty one, then lean on a few shared predicates for
 * ports, IPv6 addresses and host names. The listen address check splits its text and gives each
 * half to its own predicate, while the IP matcher falls back to the CIDR check.
 */
#include "app/features/form/input_validators.h"

#include "app/common/cidr_ranges.h"
#include "app/l10n/app_localizations.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace features::form {

namespace {

constexpr int kMaxPort = 65535;
constexpr qsizetype kMaxHostLength = 253;

QString textOf(const std::optional<std::string>& text)
{
    return QString::fromStdString(text.value_or(""));
}

bool isIpv6Text(const QString& text)
{
    QHostAddress address;
    return !text.contains(u'%') && address.setAddress(text) &&
           address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool isPort(const QString& text)
{
    // At most five digits keeps the number within 99999, so toInt cannot overflow before the range
    // test.
    static const QRegularExpression port(QStringLiteral("^[0-9]{1,5}$"));
    if (!port.match(text).hasMatch())
        return false;
    const int value = text.toInt();
    return value >= 1 && value <= kMaxPort;
}

bool isListenHost(const QString& host)
{
    if (host.isEmpty())
        return true;
    if (host.startsWith(u'[') && host.endsWith(u']'))
        return isIpv6Text(host.mid(1, host.size() - 2));
    // A bare IPv6 address is refused, since its colons could not be told from the one before the
    // port.
    return !host.contains(u':') && isHostOrIp(host.toStdString());
}

} // namespace

std::optional<std::string> validatePortRange(const std::optional<std::string>& text,
                                             const l10n::AppLocalizations& messages)
{
    static const QRegularExpression portRange(QStringLiteral("^([0-9]{1,5})(?:-([0-9]{1,5}))?$"));
    const QRegularExpressionMatch match = portRange.match(textOf(text));
    // Each end is checked on its own: "8000-9000" gives 8000 and 9000 and passes, "443-70000"
    // fails on its second number, and "443-" does not match at all.
    const bool valid = match.hasMatch() && match.captured(1).toInt() <= kMaxPort &&
                       (!match.hasCaptured(2) || match.captured(2).toInt() <= kMaxPort);
    if (valid)
        return std::nullopt;
    return messages.invalidPortRangeContent();
}

std::optional<std::string> validateCidr(const std::optional<std::string>& text,
                                        const l10n::AppLocalizations& messages)
{
    if (common::isValidCidr(text.value_or("")))
        return std::nullopt;
    return messages.invalidCidrContent();
}

std::optional<std::string> validateListenAddress(const std::optional<std::string>& text,
                                                 const l10n::AppLocalizations& messages)
{
    const QString address = textOf(text);
    // The last colon splits host from port: "[::1]:8080" gives "[::1]" and "8080", and ":8080"
    // gives an empty host. Without a colon the index is -1 and the text is refused.
    const qsizetype colon = address.lastIndexOf(u':');
    if (colon >= 0 && isListenHost(address.left(colon)) && isPort(address.mid(colon + 1)))
        return std::nullopt;
    return messages.invalidListenContent();
}

std::optional<std::string> validateHost(const std::optional<std::string>& text,
                                        const l10n::AppLocalizations& messages)
{
    if (isHostOrIp(text.value_or("")))
        return std::nullopt;
    return messages.invalidHostContent();
}

std::optional<std::string> validateIpMatcher(const std::optional<std::string>& text,
                                             const l10n::AppLocalizations& messages)
{
    // Lowercased for the prefix test only; the CIDR check gets the text as typed. What follows a
    // prefix is not examined.
    const QString lower = textOf(text).toLower();
    if (lower.startsWith(QLatin1String("geoip:")) || lower.startsWith(QLatin1String("rule-set:")))
        return std::nullopt;
    return validateCidr(text, messages);
}

bool isHostOrIp(const std::string& text)
{
    static const QRegularExpression domainLabel(
        QStringLiteral("^[A-Za-z0-9_]([A-Za-z0-9_-]{0,61}[A-Za-z0-9_])?$"));
    const QString host = QString::fromStdString(text);
    if (host.contains(u':'))
        return isIpv6Text(host);
    if (host.size() > kMaxHostLength)
        return false;
    // Empty parts are kept, so an empty text, "a..b" and a trailing dot each yield an empty label,
    // which the pattern refuses.
    const QStringList labels = host.split(u'.');
    return std::all_of(labels.begin(), labels.end(),
                       [](const QString& label) { return domainLabel.match(label).hasMatch(); });
}

} // namespace features::form
