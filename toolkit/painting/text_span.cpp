/*
 * Flattens the span tree depth first into one string or into styled runs. Both walks take the
 * texts in the same order, so a run's start is also its offset in the plain text.
 */
#include "toolkit/painting/text_span.h"

namespace toolkit {

namespace {

void collect(const TextSpan& span, const TextStyle& inherited, qsizetype& position,
             std::vector<TextSpan::Run>& runs)
{
    const TextStyle style = inherited.merge(span.style);
    // An empty span adds no run, yet its style still passes down to its children.
    if (!span.text.isEmpty()) {
        runs.push_back({position, span.text, style});
        position += span.text.size();
    }
    for (const TextSpan& child : span.children)
        collect(child, style, position, runs);
}

void appendText(const TextSpan& span, QString& out)
{
    out += span.text;
    for (const TextSpan& child : span.children)
        appendText(child, out);
}

} // namespace

QString TextSpan::toPlainText() const
{
    QString result;
    appendText(*this, result);
    return result;
}

std::vector<TextSpan::Run> TextSpan::runs(const TextStyle& base) const
{
    std::vector<Run> result;
    qsizetype position = 0;
    collect(*this, base, position, result);
    return result;
}

} // namespace toolkit
