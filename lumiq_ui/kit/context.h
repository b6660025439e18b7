#pragma once

#include "toolkit/painting/edge_insets.h"

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// Extents pages pad themselves with, from the page scopes and the media facts. Pure functions:
// nothing is cached, each call depends on what it reads.

// The text scale grown half as fast: 1 + (scale - 1) / 2.
[[nodiscard]] double halfTextScaleOf(toolkit::BuildContext& context);
// What the last items of a list must clear: the bottom chrome and the window's bottom padding.
[[nodiscard]] double bottomClearanceOf(toolkit::BuildContext& context);
// The floating bar's height; 68 in a modal sheet; else the window's top padding + 72.
[[nodiscard]] double toolbarExtentOf(toolkit::BuildContext& context);
// The header area's height; 68 in a modal sheet; else the toolbar extent + 12.
[[nodiscard]] double headerExtentOf(toolkit::BuildContext& context);
// (16, 24, 16, 8) shrunk with a text scale below 1, never grown.
[[nodiscard]] toolkit::EdgeInsets contentPaddingOf(toolkit::BuildContext& context);
// How far the header reaches below the content padding's top; never negative.
[[nodiscard]] double headerBelowInsetOf(toolkit::BuildContext& context);

} // namespace lumiq
