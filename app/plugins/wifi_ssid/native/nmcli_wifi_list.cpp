#include "app/plugins/wifi_ssid/native/nmcli_wifi_list.h"

#include <QList>

namespace plugins {
namespace {

QList<QString> terseFields(const QString& line)
{
    QList<QString> fields{QString()};
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            fields.last() += line.at(++i);
        else if (c == QLatin1Char(':'))
            fields.append(QString());
        else
            fields.last() += c;
    }
    return fields;
}

} // namespace

std::optional<QString> activeSsidFromNmcli(const QByteArray& listing)
{
    for (const QByteArray& line : listing.split('\n')) {
        const QList<QString> fields = terseFields(QString::fromUtf8(line));
        if (fields.size() == 2 && fields[0] == QLatin1String("yes") && !fields[1].isEmpty())
            return fields[1];
    }
    return std::nullopt;
}

} // namespace plugins
