#pragma once

#include "app/pages/editor/editor_language.h"
#include "app/widgets/code_editor/highlighted_line_styler.h"
#include "toolkit/painting/color.h"

#include <span>

namespace editor_page {

// The colours of one highlight class.
struct HighlightEntry {
    const char* cls;
    std::uint32_t argb;
    bool italic = false;
};

// The editor's two palettes, a dark and a light one, by highlight class.
[[nodiscard]] std::span<const HighlightEntry> darkHighlightTable();
[[nodiscard]] std::span<const HighlightEntry> lightHighlightTable();

// The styles the editor colours a document of the language with: the palette of the
// brightness, with the classes the tokenisers name differently taking the palette's colour for
// them, and "root" in the page's text colour so that the editor's ground is the page's.
[[nodiscard]] widgets::HighlightStyles highlightTheme(bool dark, Language language,
                                                      toolkit::Color rootText);

} // namespace editor_page
