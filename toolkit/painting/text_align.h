#pragma once

namespace toolkit {

// Where lines sit across the text's width; start and end follow the text direction.
enum class TextAlign { Start, End, Left, Right, Center };

// What happens to text past the maximum lines or the width.
enum class TextOverflow {
    // Cut at the box's edge.
    Clip,
    // The last line ends in an ellipsis.
    Ellipsis,
    // Drawn past the box.
    Visible
};

} // namespace toolkit
