#pragma once

#include "toolkit/painting/edge_insets.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {

// What a node means to assistive technology: its texts, the facts that decide its role and
// states, and the actions a screen reader may run. An unset fact is not announced at all, which
// differs from a fact that is false (a switch that is off still reports "not toggled").
struct SemanticsData {
    // The node's name. A button, heading, column header, check box or option left without one
    // is named by the texts shown inside it that no node of their own announces.
    QString label;
    QString value;
    // What the value becomes after the increase or the decrease action.
    QString increasedValue;
    QString decreasedValue;
    QString hint;
    QString tooltip;
    // What the tap does, told with the press action ("Close"); empty: a plain press.
    QString tapHint;

    std::optional<bool> isButton;
    std::optional<bool> isSlider;
    std::optional<bool> isTextField;
    std::optional<bool> isHeader;
    // The header of a table's column, which names the cells below it.
    std::optional<bool> isColumnHeader;
    // A picture, announced by its label.
    std::optional<bool> isImage;
    std::optional<bool> isEnabled;
    std::optional<bool> isSelected;
    std::optional<bool> isFocused;
    std::optional<bool> isToggled;
    std::optional<bool> isChecked;
    // A check box neither checked nor unchecked.
    std::optional<bool> isCheckStateMixed;
    std::optional<bool> isExpanded;
    std::optional<bool> isObscured;
    std::optional<bool> isReadOnly;
    // Groups what lies below it as one node of its own.
    bool isContainer = false;
    // The root of one route's content: what lies below is one screen of its own. The node never
    // merges with an annotation above or below it, so a route's content never takes on the facts
    // of what holds it, and assistive technology reports it as a pane.
    bool scopesRoute = false;
    // One of several options of which at most one is selected.
    bool isInMutuallyExclusiveGroup = false;
    bool excludesChildren = false;
    // The part of the box that is not the node's: the node covers the box's bounds less these
    // insets (a barrier leaves out the sheet that lies over it). A clipped annotation always
    // makes a node of its own.
    EdgeInsets clipInsets;

    // Text fields: the limit and the current length in user-perceived characters, and the
    // caret and selection as UTF-16 offsets of the value (equal ends: a caret).
    std::optional<int> maxValueLength;
    std::optional<int> currentValueLength;
    std::optional<int> selectionBase;
    std::optional<int> selectionExtent;

    std::function<void()> onTap;
    std::function<void()> onLongPress;
    std::function<void()> onIncrease;
    std::function<void()> onDecrease;
    // Asks for the keyboard focus.
    std::function<void()> onFocus;
    std::function<void()> onDidGainAccessibilityFocus;
    std::function<void()> onDidLoseAccessibilityFocus;
};

} // namespace toolkit
