#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace plugins {

// The name of the active network in the terse "ACTIVE,SSID" listing of nmcli, where ":" and
// "\" inside a field are escaped with "\". None when no line is active or its name is empty.
[[nodiscard]] std::optional<QString> activeSsidFromNmcli(const QByteArray& listing);

} // namespace plugins
