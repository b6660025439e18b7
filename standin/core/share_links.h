#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

namespace standin {

// The proxies of one line of share links apart by white space: a definition per link, or an
// empty list for a line that is not all links. "ss", "trojan" and "vless" links carry their
// credentials and a few options; any other "scheme://server:port#name" gives just its name, type,
// server and port.
[[nodiscard]] nlohmann::ordered_json decodeShareLink(const QString& line);

// The share link of a proxy definition of the types decodeShareLink reads in full; empty for any
// other type, which has no link.
[[nodiscard]] std::string encodeShareLink(const nlohmann::ordered_json& proxy);

// The proxies of a subscription body that lists share links, one a line, as it stands or as
// base64 of such a list; empty when no line is a link.
[[nodiscard]] nlohmann::ordered_json proxiesOfShareLinks(const QByteArray& content);

} // namespace standin
