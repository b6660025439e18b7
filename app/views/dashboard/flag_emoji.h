#pragma once

#include <QString>

namespace views::dashboard {

// A country code as its flag: two letters A–Z, in either case, become the two regional-indicator
// symbols; any other code comes back as it was, in its own case.
[[nodiscard]] QString flagEmoji(const QString& code);

} // namespace views::dashboard
