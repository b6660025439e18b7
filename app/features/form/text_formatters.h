#pragma once

#include "toolkit/widgets/text_input_formatter.h"

// The input limits the editors' text rows share.
namespace features::form {

[[nodiscard]] toolkit::TextInputFormatters maxLengthFormatters(int maxLength);
[[nodiscard]] toolkit::TextInputFormatters digitsFormatters(int maxLength);
// No commas: the core lists policy names between commas in its rule lines.
[[nodiscard]] toolkit::TextInputFormatters policyNameFormatters(int maxLength);

} // namespace features::form
