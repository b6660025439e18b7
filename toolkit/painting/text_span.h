#pragma once

#include "toolkit/painting/text_style.h"

#include <QString>

#include <functional>
#include <vector>

namespace toolkit {

// Styled text as a tree: a span's own text comes before its children's, and each child's style
// is merged over its parent's.
struct TextSpan {
    QString text;
    TextStyle style;
    std::vector<TextSpan> children;

    // One run of text with the style it ends up with.
    struct Run {
        qsizetype start = 0;
        QString text;
        TextStyle style;
    };

    // The text of the whole tree, in order.
    [[nodiscard]] QString toPlainText() const;
    // The non-empty runs in order, each with its style merged down from `base` through its
    // ancestors.
    [[nodiscard]] std::vector<Run> runs(const TextStyle& base = {}) const;

    bool operator==(const TextSpan&) const = default;
};

} // namespace toolkit
