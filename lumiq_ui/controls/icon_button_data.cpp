/*
 * Gives icon actions a hash that agrees with their identity-based equality, and a readable text
 * form for logs.
 */
#include "lumiq_ui/controls/icon_button_data.h"

#include <QHash>

namespace lumiq {
namespace {

QString addressOf(const void* object, const char* kind)
{
    return object ? QStringLiteral("%1@0x%2").arg(kind).arg(quintptr(object), 0, 16)
                  : QStringLiteral("null");
}

QString flag(std::optional<bool> value)
{
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false"))
                 : QStringLiteral("null");
}

} // namespace

std::size_t IconButtonData::hash() const
{
    std::size_t seed = qHash(QByteArrayView("IconButtonData"));
    // The has_value() flags keep an absent tooltip apart from an empty one, and an unset selection
    // apart from false.
    seed = qHashMulti(seed, glyph.get(), onPressed.get(), tooltip.value_or(QString()),
                      tooltip.has_value(), isLoading, isSelected.has_value(),
                      isSelected.value_or(false));
    return seed;
}

QString IconButtonData::toString() const
{
    // One arg() call fills the five places in a single pass, so a tooltip containing "%4" stays as
    // it is.
    return QStringLiteral("IconButtonData(glyph: %1, onPressed: %2, tooltip: %3, isLoading: %4, "
                          "isSelected: %5)")
        .arg(addressOf(glyph.get(), "Glyph"), addressOf(onPressed.get(), "Callback"),
             tooltip.value_or(QStringLiteral("null")), flag(isLoading), flag(isSelected));
}

} // namespace lumiq
