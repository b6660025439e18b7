/*
 * Names the two directions in which text can run.
 */
#pragma once

namespace toolkit {

enum class TextDirection { LeftToRight, RightToLeft };

} // namespace toolkit
