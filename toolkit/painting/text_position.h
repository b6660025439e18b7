#pragma once

#include <QtGlobal>

#include <algorithm>

namespace toolkit {

// Which side of a position a caret belongs to where the two sides are drawn apart (at a soft
// line break, or between runs of different direction).
enum class TextAffinity { Upstream, Downstream };

// A place between two UTF-16 code units of a text.
struct TextPosition {
    qsizetype offset = 0;
    TextAffinity affinity = TextAffinity::Downstream;

    bool operator==(const TextPosition&) const = default;
};

// A half-open range of UTF-16 offsets; start -1 means none.
struct TextRange {
    qsizetype start = -1;
    qsizetype end = -1;

    [[nodiscard]] static TextRange collapsed(qsizetype offset) { return {offset, offset}; }
    [[nodiscard]] bool isValid() const { return start >= 0 && end >= 0; }
    [[nodiscard]] bool isCollapsed() const { return start == end; }
    [[nodiscard]] qsizetype length() const { return end - start; }

    bool operator==(const TextRange&) const = default;
};

// A selection: the base stays where it began, the extent moves. Invalid (-1) shows nothing.
struct TextSelection {
    qsizetype base = -1;
    qsizetype extent = -1;
    TextAffinity affinity = TextAffinity::Downstream;

    [[nodiscard]] static TextSelection collapsed(qsizetype offset,
                                                 TextAffinity affinity = TextAffinity::Downstream)
    {
        return {offset, offset, affinity};
    }
    [[nodiscard]] bool isValid() const { return base >= 0 && extent >= 0; }
    [[nodiscard]] bool isCollapsed() const { return base == extent; }
    [[nodiscard]] qsizetype start() const { return std::min(base, extent); }
    [[nodiscard]] qsizetype end() const { return std::max(base, extent); }
    [[nodiscard]] TextRange range() const { return {start(), end()}; }

    bool operator==(const TextSelection&) const = default;
};

} // namespace toolkit
