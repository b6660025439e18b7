#pragma once

#include <QString>

namespace views::about {

// The project's outside addresses and its licence, as the build was configured with them.
[[nodiscard]] QString projectAddress();
[[nodiscard]] QString coreAddress();
[[nodiscard]] QString channelAddress();
[[nodiscard]] QString licenseName();

// The address as a row shows it: without its scheme.
[[nodiscard]] QString withoutScheme(const QString& address);

} // namespace views::about
