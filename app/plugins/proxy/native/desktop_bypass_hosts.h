#pragma once

#include <QStringList>

namespace plugins {

// The desktop's ignore-hosts list for a normalised bypass list: "<local>" stands for the
// loopback names and networks, and IPv6 addresses lose their brackets.
[[nodiscard]] QStringList desktopBypassHosts(const QStringList& bypassList);

} // namespace plugins
