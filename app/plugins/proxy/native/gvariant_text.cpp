#include "app/plugins/proxy/native/gvariant_text.h"

namespace plugins::gvariant {

QString string(const QString& value)
{
    QString text = QStringLiteral("'");
    for (const QChar c : value) {
        if (c == QLatin1Char('\'') || c == QLatin1Char('\\'))
            text += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text + QLatin1Char('\'');
}

QString stringArray(const QStringList& values)
{
    if (values.isEmpty())
        return QStringLiteral("@as []");
    QStringList items;
    for (const QString& value : values)
        items.append(string(value));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString integer(int value)
{
    return QString::number(value);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace plugins::gvariant
