#pragma once

#include <QSizeF>

namespace toolkit {

// How content of one size is drawn into a box of another.
enum class BoxFit {
    // Stretched to the box, its proportions lost.
    Fill,
    // As large as fits whole inside the box, proportions kept.
    Contain,
    // As small as covers the whole box, proportions kept; what overflows is cut.
    Cover,
    // Contain, but never larger than the content's own size.
    ScaleDown,
    // At its own size; what overflows is cut.
    None,
};

// The size at which content of `natural` size is drawn into a box of `box` size. An empty
// content or box draws the content at its own size, since no scale maps one to the other.
[[nodiscard]] QSizeF fittedSize(BoxFit fit, QSizeF natural, QSizeF box);

} // namespace toolkit
