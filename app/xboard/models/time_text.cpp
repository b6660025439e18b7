#include "app/xboard/models/time_text.h"

#include <QString>

namespace xbpanel {
namespace {

constexpr long long kDayMs = 86'400'000;
constexpr long long kHourMs = 3'600'000;

} // namespace

std::string twoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0')).toStdString();
}

std::string formatDate(const QDateTime& moment)
{
    const QDate date = moment.date();
    return std::to_string(date.year()) + "-" + twoDigits(date.month()) + "-" +
           twoDigits(date.day());
}

std::string formatDateTime(const QDateTime& moment)
{
    const QTime time = moment.time();
    return formatDate(moment) + " " + twoDigits(time.hour()) + ":" + twoDigits(time.minute());
}

std::string remainingText(const QDateTime& moment, const QDateTime& now)
{
    const long long left = now.msecsTo(moment);
    if (left < 1)
        return "剩余0小时";
    if (left >= kDayMs)
        return "剩余" + std::to_string(left / kDayMs) + "天";
    return "剩余" + std::to_string((left + kHourMs - 1) / kHourMs) + "小时";
}

std::string isoText(const QDateTime& moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}

std::optional<QDateTime> fromIsoText(const std::string& text)
{
    QDateTime moment = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toLocalTime();
}

QDateTime localFromSeconds(long long seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

} // namespace xbpanel
