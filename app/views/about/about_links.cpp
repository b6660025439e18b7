/*
 * Hands out the addresses and licence name fixed by build macros, and shortens an address for
 * display.
 */
#include "app/views/about/about_links.h"

#include <QUrl>

namespace views::about {

QString projectAddress()
{
    return QStringLiteral(PELAXON_PROJECT_URL);
}

QString coreAddress()
{
    return QStringLiteral(PELAXON_CORE_URL);
}

QString channelAddress()
{
    return QStringLiteral(PELAXON_CHANNEL_URL);
}

QString licenseName()
{
    return QStringLiteral(PELAXON_LICENSE_NAME);
}

QString withoutScheme(const QString& address)
{
    const QUrl url(address);
    if (url.scheme().isEmpty())
        return address;
    return url.toString(QUrl::RemoveScheme).mid(2);
}

} // namespace views::about
