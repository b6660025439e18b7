/*
 * Cleans each pattern and appends it unless it is empty or already listed, then sends the local
 * marker through the same filter, which is why a marker placed by the user keeps its position.
 */
#include "app/plugins/proxy/bypass_list.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace plugins {
namespace {

const QString kLocal = QStringLiteral("<local>");

QString normalizedPattern(const QString& pattern)
{
    static const QRegularExpression trailingSlashes(QStringLiteral("/+\\z"));
    QString text = pattern.trimmed();
    text.remove(trailingSlashes);
    QHostAddress address;
    if (!text.isEmpty() && address.setAddress(text) &&
        address.protocol() == QAbstractSocket::IPv6Protocol)
        return QLatin1Char('[') + text + QLatin1Char(']');
    return text;
}

} // namespace

QStringList normalizeBypassList(const QStringList& patterns)
{
    QStringList normalized;
    const auto add = [&normalized](const QString& entry) {
        if (!entry.isEmpty() && !normalized.contains(entry))
            normalized.append(entry);
    };
    for (const QString& pattern : patterns)
        add(normalizedPattern(pattern));
    add(kLocal);
    return normalized;
}

} // namespace plugins
