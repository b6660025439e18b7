#pragma once

#include "app/widgets/icons/icon_bytes_cache.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace common {
class CommonPrint;
}

namespace widgets {

// Whether an icon's text names a vector picture: a data URI of SVG type, or an address whose
// path (not its query) ends in ".svg" in any case.
[[nodiscard]] bool isSvgSource(const QString& source);

// The bytes of a Base64 data URI, decoded once per text: nothing for a text that is not one;
// none (a null array) for an empty or invalid payload, which stays cached as such so that it is
// not decoded again. An invalid payload is logged at debug level.
[[nodiscard]] std::optional<IconBytes>
decodedDataUri(IconBytesCache& decoded, const QString& source, common::CommonPrint* logger);

// The addresses worth downloading ahead of the views: each distinct one once, without empty
// texts, data URIs and addresses whose bytes are already held.
[[nodiscard]] QStringList iconsToPrecache(const QStringList& addresses,
                                          const IconBytesCache& remote);

// The letter a group without an icon shows: its name's first letter or digit in upper case,
// else the name's first user-perceived character; empty for an empty name.
[[nodiscard]] QString monogramLetter(const QString& name);

} // namespace widgets
