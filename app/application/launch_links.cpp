/*
 * Picks the application's links out of argument lists and passes them to the handler, or queues
 * them in arrival order while there is none.
 */
#include "app/application/launch_links.h"

#include "app/common/system/url_scheme.h"

namespace application {

std::vector<QUrl> LaunchLinks::linksIn(const QStringList& arguments)
{
    std::vector<QUrl> links;
    for (const QString& argument : arguments) {
        const QUrl link(argument, QUrl::StrictMode);
        if (link.isValid() &&
            link.scheme().compare(QLatin1String(common::kAppUrlScheme), Qt::CaseInsensitive) == 0)
            links.push_back(link);
    }
    return links;
}

void LaunchLinks::receive(const QStringList& arguments)
{
    for (const QUrl& link : linksIn(arguments)) {
        if (m_handler)
            m_handler(link);
        else
            m_held.push_back(link);
    }
}

void LaunchLinks::listen(Handler handler)
{
    m_handler = std::move(handler);
    if (!m_handler)
        return;
    // The queue is emptied before the first call, so a link received from inside the handler goes
    // straight through and cannot disturb this loop.
    for (const QUrl& link : std::exchange(m_held, {}))
        m_handler(link);
}

} // namespace application
