/*
 * Hashes the bytes through a view with an explicit size, so the text is not copied and embedded
 * nulls count.
 */
#include "app/common/md5_hex.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace common {

std::string md5Hex(std::string_view text)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(text.data(), static_cast<qsizetype>(text.size())), QCryptographicHash::Md5);
    return digest.toHex().toStdString();
}

} // namespace common
