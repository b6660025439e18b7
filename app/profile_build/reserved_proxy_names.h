#pragma once

#include <QByteArray>

#include <optional>

namespace profile_build {

// A configuration body whose proxies named as the core's own policies ("DIRECT", "REJECT",
// ...) are renamed as the share-link road names them ("DIRECT-01"), the core refusing the
// whole configuration otherwise; the proxy groups that list such a proxy list its new name.
// None when no proxy needs it or the body is no YAML configuration: the body stays byte for
// byte. A rewritten body is the YAML writer's, without the server's comments and layout.
[[nodiscard]] std::optional<QByteArray> withReservedProxyNamesReplaced(const QByteArray& body);

} // namespace profile_build
