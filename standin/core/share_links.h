#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

namespace standin {

// The proxies of one share link "scheme://server:port#name": a list of one definition, or an
// empty list for a line that is no such link.
[[nodiscard]] nlohmann::ordered_json decodeShareLink(const QString& line);

// The proxies of a subscription body that lists share links, one a line, as it stands or as
// base64 of such a list; empty when no line is a link.
[[nodiscard]] nlohmann::ordered_json proxiesOfShareLinks(const QByteArray& content);

} // namespace standin
