#pragma once

#include "xboard_sdk/api/models/sdk_error.h"

#include <string>

namespace xbpanel {

// Keys the refusal table; the panel's screens speak simplified Chinese only.
enum class XbLocale { ZhCn };

// "XbLocale.zhCN".
[[nodiscard]] std::string toText(XbLocale locale);

// The sentence for a refusal kind; a kind without its own row gets the generic one.
[[nodiscard]] std::string businessMessageFor(xboard::BusinessErrorKind kind);

// A raw panel refusal (often English validation text) as a sentence the user can act on; a
// message that none of the known patterns matches is returned unchanged.
[[nodiscard]] std::string friendlyValidationMessage(const std::string& message);

} // namespace xbpanel
