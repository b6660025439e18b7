/*
 * Judges a typed text against a statement: the whole trimmed input is tested for equality first,
 * then the input without its composing part is tested as a beginning.
 */
#include "app/views/disclaimer/restatement.h"

namespace views::disclaimer {

namespace {

// The default range of -1 to -1 fails here, so nothing is removed for it.
bool isWithin(const ComposingRange& range, const QString& text)
{
    return range.start >= 0 && range.end >= 0 && range.start <= range.end &&
           range.end <= text.size();
}

QString withoutLeadingSpace(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    return text.mid(first);
}

} // namespace

Restatement restatementOf(const QString& statement, const QString& input,
                          std::optional<ComposingRange> composing)
{
    if (input.trimmed() == statement)
        return Restatement::Complete;
    QString typed = input;
    if (composing && isWithin(*composing, typed))
        typed.remove(composing->start, composing->end - composing->start);
    return statement.startsWith(withoutLeadingSpace(typed)) ? Restatement::Partial
                                                            : Restatement::Diverged;
}

} // namespace views::disclaimer
