#pragma once

#include "toolkit/widgets/component.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace toolkit {

class BuildContext;

enum class TextSelectionHandleType { Left, Right, Collapsed };

// How the handles at a selection's ends look on a touch screen. The editable text places and
// drags them; a kit draws them. Coordinates are the handle's own, for a line of the given height.
class TextSelectionControls {
public:
    virtual ~TextSelectionControls() = default;

    [[nodiscard]] virtual QSizeF handleSize(double lineHeight) const = 0;
    // The point of the handle that sits on the bottom of its end's line, at the caret.
    [[nodiscard]] virtual QPointF handleAnchor(TextSelectionHandleType type,
                                               double lineHeight) const = 0;
    [[nodiscard]] virtual ComponentPtr buildHandle(TextSelectionHandleType type,
                                                   double lineHeight) const = 0;
};

// What a magnifier follows, in the view's logical pixels.
struct TextMagnifierInfo {
    QPointF globalGesturePosition = {};
    QRectF caretRect = {};
    QRectF fieldBounds = {};

    bool operator==(const TextMagnifierInfo&) const = default;
};

// Shown while a selection handle is dragged, so the finger does not hide what it moves over.
class TextMagnifier {
public:
    virtual ~TextMagnifier() = default;

    virtual void show(BuildContext& context, const TextMagnifierInfo& info) = 0;
    virtual void update(const TextMagnifierInfo& info) = 0;
    virtual void hide() = 0;
};

} // namespace toolkit
