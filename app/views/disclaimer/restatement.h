#pragma once

#include <QString>

#include <optional>

namespace views::disclaimer {

// How far the user's input in the consent dialog has got towards the statement.
enum class Restatement {
    // The statement exactly, white space and line breaks around it aside: "Confirm" is on.
    Complete,
    // A beginning of the statement (empty input included): no error yet.
    Partial,
    // Typing on cannot reach the statement: the mismatch error shows.
    Diverged,
};

// The part of the text an input method is still composing, in UTF-16 positions.
struct ComposingRange {
    int start = -1;
    int end = -1;
};

// The comparison is exact and case-sensitive. Text under composition is left out of the
// beginning test, so composing alone never shows the error.
[[nodiscard]] Restatement restatementOf(const QString& statement, const QString& input,
                                        std::optional<ComposingRange> composing = std::nullopt);

} // namespace views::disclaimer
