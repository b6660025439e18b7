#pragma once

#include "toolkit/widgets/text_editing_value.h"

#include <QRegularExpression>

#include <memory>
#include <vector>

namespace toolkit {

// Rewrites what the user is about to insert in place of a range of the current text. Formatters
// see user edits only (typing, pasting, input methods); text set from code is never changed.
class TextInputFormatter {
public:
    virtual ~TextInputFormatter() = default;
    [[nodiscard]] virtual QString format(const TextEditingValue& current, TextRange replaced,
                                         const QString& inserted) const = 0;
};

using TextInputFormatters = std::vector<std::shared_ptr<const TextInputFormatter>>;

// Keeps (or, denying, drops) the characters of the insertion that match the pattern.
class FilteringTextInputFormatter final : public TextInputFormatter {
public:
    enum class Mode { Allow, Deny };
    FilteringTextInputFormatter(QRegularExpression pattern, Mode mode)
        : m_pattern(std::move(pattern)), m_mode(mode)
    {}
    [[nodiscard]] QString format(const TextEditingValue& current, TextRange replaced,
                                 const QString& inserted) const override;

private:
    QRegularExpression m_pattern;
    Mode m_mode;
};

// Turns the insertion into upper case.
class UpperCaseTextInputFormatter final : public TextInputFormatter {
public:
    [[nodiscard]] QString format(const TextEditingValue& current, TextRange replaced,
                                 const QString& inserted) const override;
};

// Keeps the text within a number of user-perceived characters (grapheme clusters): the insertion
// is cut to the room left once the replaced range is gone. A text already over the limit (set
// from code) is kept; it only cannot grow.
class LengthLimitingTextInputFormatter final : public TextInputFormatter {
public:
    explicit LengthLimitingTextInputFormatter(int maxLength) : m_maxLength(maxLength) {}
    [[nodiscard]] QString format(const TextEditingValue& current, TextRange replaced,
                                 const QString& inserted) const override;

    // The number of grapheme clusters in the text.
    [[nodiscard]] static int characterCount(const QString& text);

private:
    int m_maxLength;
};

} // namespace toolkit
