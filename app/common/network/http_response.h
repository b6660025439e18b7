#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

namespace network {

struct HttpResponse {
    int statusCode = 0;
    QByteArray reasonPhrase;
    // Names in lower case, in the order received; a name may repeat.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    [[nodiscard]] std::optional<QByteArray> header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers)
            if (key == name)
                return value;
        return std::nullopt;
    }
};

} // namespace network
