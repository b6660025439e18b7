/*
 * Replaces each bypass entry by the hosts it stands for and merges them in order of first
 * appearance.
 */
#include "app/plugins/proxy/native/desktop_bypass_hosts.h"

namespace plugins {
namespace {

QStringList hostsOf(const QString& entry)
{
    if (entry == QLatin1String("<local>"))
        return {QStringLiteral("localhost"), QStringLiteral("127.0.0.0/8"), QStringLiteral("::1")};
    if (entry.startsWith(QLatin1Char('[')) && entry.endsWith(QLatin1Char(']')))
        return {entry.mid(1, entry.size() - 2)};
    return {entry};
}

} // namespace

QStringList desktopBypassHosts(const QStringList& bypassList)
{
    QStringList hosts;
    for (const QString& entry : bypassList) {
        for (const QString& host : hostsOf(entry)) {
            if (!host.isEmpty() && !hosts.contains(host))
                hosts.append(host);
        }
    }
    return hosts;
}

} // namespace plugins
