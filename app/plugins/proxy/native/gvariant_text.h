#pragma once

#include <QString>
#include <QStringList>

namespace plugins::gvariant {

// GVariant text forms of the values the proxy settings take.
[[nodiscard]] QString string(const QString& value);
[[nodiscard]] QString stringArray(const QStringList& values);
[[nodiscard]] QString integer(int value);
[[nodiscard]] QString boolean(bool value);

// Whether two texts give the same value, however each is spelt; texts outside the forms above
// compare as they are written.
[[nodiscard]] bool sameValue(const QString& left, const QString& right);

} // namespace plugins::gvariant
