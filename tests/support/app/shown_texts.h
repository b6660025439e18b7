#pragma once

#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_semantics.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace test_support {

// A text the view lays out, with its bounds in view coordinates.
struct ShownText {
    QString text;
    QRectF bounds;
};

inline void collectShownTexts(toolkit::RenderObject& at, std::vector<ShownText>& found)
{
    if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
        found.push_back(
            {paragraph->text().toPlainText(),
             paragraph->transformTo(nullptr).mapRect(QRectF(QPointF(), paragraph->size()))});
    at.visitChildren([&found](toolkit::RenderObject& child) { collectShownTexts(child, found); });
}

// Every laid-out text of the view, in paint order.
[[nodiscard]] inline std::vector<ShownText> shownTexts(toolkit::HeadlessView& view)
{
    std::vector<ShownText> found;
    collectShownTexts(view.root().renderView(), found);
    return found;
}

// The texts whose centre lies inside `area`, in paint order.
[[nodiscard]] inline QStringList shownTextsIn(toolkit::HeadlessView& view, const QRectF& area)
{
    QStringList inside;
    for (const ShownText& text : shownTexts(view))
        if (area.contains(text.bounds.center()))
            inside << text.text;
    return inside;
}

// The last-painted text that reads `wanted` with its centre inside `area`.
[[nodiscard]] inline std::optional<ShownText>
findShownText(toolkit::HeadlessView& view, const QString& wanted, const QRectF& area)
{
    std::optional<ShownText> found;
    for (const ShownText& text : shownTexts(view))
        if (text.text == wanted && area.contains(text.bounds.center()))
            found = text;
    return found;
}

// Where the first node labelled `label` lies (by its label or its tooltip), in view coordinates:
// how an icon button without a text is found.
[[nodiscard]] inline std::optional<QRectF> findSemanticsBounds(toolkit::RenderObject& at,
                                                               const QString& label)
{
    if (auto* node = dynamic_cast<toolkit::RenderSemantics*>(&at);
        node && (node->semantics()->label == label || node->semantics()->tooltip == label))
        return node->transformTo(nullptr).mapRect(QRectF(QPointF(), node->size()));
    std::optional<QRectF> found;
    at.visitChildren([&](toolkit::RenderObject& child) {
        if (!found)
            found = findSemanticsBounds(child, label);
    });
    return found;
}

} // namespace test_support
