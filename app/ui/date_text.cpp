/*
 * Formats a moment's local calendar day, which can differ from its UTC day.
 */
#include "app/ui/date_text.h"

namespace ui {

QString dateText(const QDateTime& moment)
{
    return moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace ui
