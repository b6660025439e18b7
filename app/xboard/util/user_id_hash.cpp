#include "app/xboard/util/user_id_hash.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace xbpanel {

std::string userIdHashOf(const std::optional<std::string>& accessToken)
{
    if (!accessToken || accessToken->empty())
        return kAnonymousOwner;
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(*accessToken),
                                                       QCryptographicHash::Sha256);
    return digest.toHex().left(8).toStdString();
}

} // namespace xbpanel
