#pragma once

#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace xbpanel {

// An element of panel HTML that a component shows in place of the text renderer: its tag, its
// attributes (names lower-cased, entities decoded) and its text without tags.
struct XbHtmlElement {
    QString tag;
    QHash<QString, QString> attributes;
    QString text;
};

// The HTML cut around the elements of some tags: `pieces` has one more entry than `elements`,
// the element i sitting between pieces i and i + 1.
struct XbHtmlSlots {
    std::vector<QString> pieces;
    std::vector<XbHtmlElement> elements;

    // The HTML again, each element replaced by an inline placeholder image of its size that
    // the document reports as slot i.
    [[nodiscard]] QString joined(const std::vector<QSizeF>& sizes) const;
};

// Cuts out every element of the tags (lower case); void tags such as img are one tag, others
// reach their closing tag (an unclosed one reaches the end of the text).
[[nodiscard]] XbHtmlSlots cutHtmlSlots(const QString& html, const QStringList& tags);

} // namespace xbpanel
