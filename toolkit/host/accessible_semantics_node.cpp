/*
 * Answers Qt's accessibility queries for one semantics node, which is kept by id and looked up
 * again whenever the tree's stamp moves. Queries go through node() first and fall back to an empty
 * or neutral answer when the node is gone. Walks over the tree and screen geometry go on to the
 * bridge, which maps nodes to interfaces. Requests to change something end in doAction(), which
 * runs a callback from the node's data or has the bridge move accessibility focus.
 */
#include "toolkit/host/accessible_semantics_node.h"

#include "toolkit/host/accessibility_bridge.h"
#include "toolkit/rendering/semantics_node.h"

#include <cmath>
#include <optional>

namespace toolkit {

namespace {

// A fact the node never stated counts as false; callers that must tell unstated from false test
// has_value() instead.
bool isSet(const std::optional<bool>& fact)
{
    return fact.value_or(false);
}

// Unstated means enabled here, so plain text is not reported as disabled.
bool isEnabled(const SemanticsData& data)
{
    return data.isEnabled.value_or(true);
}

bool isFocusable(const SemanticsData& data)
{
    return isEnabled(data) && (data.onFocus || data.onDidGainAccessibilityFocus);
}

// The number a value text starts with ("40%" gives 40), if any.
std::optional<double> leadingNumber(const QString& text)
{
    qsizetype end = 0;
    // A minus counts only as the first character. "-5 dB" gives -5; "1.2.3" is taken whole and
    // then fails to convert, as does an empty prefix, so both give no number.
    while (end < text.size() &&
           (text[end].isDigit() || text[end] == u'.' || (end == 0 && text[end] == u'-')))
        ++end;
    bool ok = false;
    const double number = text.left(end).toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

bool isPercent(const QString& text)
{
    // The optional is tested for presence, not for its number, so "0%" is a percentage too.
    return text.endsWith(u'%') && leadingNumber(text);
}

} // namespace

AccessibleSemanticsNode::~AccessibleSemanticsNode()
{
    // Runs whoever deletes the interface. It takes the id out of the bridge's map and raises the
    // count by which other nodes notice that their cached child interfaces may dangle.
    m_bridge.interfaceGone(m_id);
}

const SemanticsNode* AccessibleSemanticsNode::node() const
{
    const std::uint64_t stamp = m_bridge.nodesStamp();
    // Both stamps start at 0, so while no tree is kept the answer stays null without a lookup. A
    // null result is cached like any other until the stamp moves.
    if (stamp != m_nodeStamp) {
        m_node = m_bridge.node(m_id);
        m_nodeStamp = stamp;
    }
    return m_node;
}

bool AccessibleSemanticsNode::isValid() const
{
    return node() != nullptr;
}

QWindow* AccessibleSemanticsNode::window() const
{
    QAccessibleInterface* root = m_bridge.rootInterface();
    return root ? root->window() : nullptr;
}

QAccessibleInterface* AccessibleSemanticsNode::childAt(int x, int y) const
{
    const SemanticsNode* current = node();
    return current ? m_bridge.childAt(current->children, QPoint(x, y)) : nullptr;
}

QAccessibleInterface* AccessibleSemanticsNode::parent() const
{
    const SemanticsNode* current = node();
    if (!current)
        return nullptr;
    // A top-level node has no parent node; its parent is the anchor, which closes the path up to
    // the window.
    if (current->parent)
        return m_bridge.interfaceFor(*current->parent);
    return m_bridge.rootInterface();
}

QAccessibleInterface* AccessibleSemanticsNode::child(int index) const
{
    const SemanticsNode* current = node();
    if (!current || index < 0 || std::size_t(index) >= current->children.size())
        return nullptr;
    // node() above has just brought m_nodeStamp up to date, so this compares against the current
    // tree. Either change drops the whole cache, before any old pointer can be returned.
    if (m_childrenStamp != m_nodeStamp || m_childrenGone != m_bridge.interfacesGone()) {
        m_children.clear();
        m_childrenStamp = m_nodeStamp;
        m_childrenGone = m_bridge.interfacesGone();
    }
    // The cache only grows here. If the node now has fewer children, the entries past the end are
    // not reached, because the index was checked against the current children.
    if (m_children.size() < current->children.size())
        m_children.resize(current->children.size());
    const SemanticsNode* childNode = current->children[std::size_t(index)];
    MadeChild& made = m_children[std::size_t(index)];
    // Catches children that changed places: if A, B became B, A, each entry is replaced when its
    // index is next asked for.
    if (made.node != childNode)
        made = {childNode, m_bridge.interfaceFor(*childNode)};
    return made.interface;
}

int AccessibleSemanticsNode::childCount() const
{
    const SemanticsNode* current = node();
    return current ? int(current->children.size()) : 0;
}

int AccessibleSemanticsNode::indexOfChild(const QAccessibleInterface* child) const
{
    const SemanticsNode* current = node();
    return current ? m_bridge.indexOf(current->children, child) : -1;
}

QString AccessibleSemanticsNode::text(QAccessible::Text kind) const
{
    const SemanticsNode* current = node();
    if (!current)
        return {};
    const SemanticsData& data = current->data;
    switch (kind) {
    // A control with only a tooltip (an icon button) is named by it rather than described.
    case QAccessible::Name:
        return data.label.isEmpty() ? data.tooltip : data.label;
    case QAccessible::Description:
        // The tooltip describes only when a label already names the node. Label "Save" with
        // tooltip "Save the file" gives the tooltip; without either one the hint is used.
        return data.label.isEmpty() || data.tooltip.isEmpty() ? data.hint : data.tooltip;
    case QAccessible::Value:
        return data.value;
    default:
        return {};
    }
}

QRect AccessibleSemanticsNode::rect() const
{
    const SemanticsNode* current = node();
    return current ? m_bridge.toGlobal(current->rect) : QRect();
}

QAccessible::Role AccessibleSemanticsNode::role() const
{
    const SemanticsNode* current = node();
    if (!current)
        return QAccessible::NoRole;
    // The first match below wins, so the order matters: a node that is both slider and button is
    // read as a slider.
    const SemanticsData& data = current->data;
    // A column header that sorts its column when pressed is still read as the header.
    if (isSet(data.isColumnHeader))
        return QAccessible::ColumnHeader;
    if (isSet(data.isTextField))
        return QAccessible::EditableText;
    if (isSet(data.isSlider))
        return QAccessible::Slider;
    if (isSet(data.isButton))
        return QAccessible::Button;
    // Presence decides, not the value: an unchecked box holds false and is still a check box.
    if (data.isChecked || data.isToggled)
        return QAccessible::CheckBox;
    if (isSet(data.isHeader))
        return QAccessible::Heading;
    if (isSet(data.isImage))
        return QAccessible::Graphic;
    if (data.scopesRoute)
        return QAccessible::Pane;
    if (data.isContainer)
        return QAccessible::Grouping;
    return QAccessible::StaticText;
}

QAccessible::State AccessibleSemanticsNode::state() const
{
    QAccessible::State state;
    const SemanticsNode* current = node();
    if (!current) {
        state.invalid = true;
        return state;
    }
    const SemanticsData& data = current->data;
    state.disabled = !isEnabled(data);
    state.focusable = isFocusable(data) || data.isFocused.has_value();
    state.focused = isSet(data.isFocused) || m_bridge.hasKeyboardFocus(m_id);
    // For selection, checking and expansion, having the fact says the state applies and its value
    // says whether it holds. isChecked at false gives checkable but not checked.
    state.selectable = data.isSelected.has_value();
    state.selected = isSet(data.isSelected);
    state.checkable = data.isChecked.has_value() || data.isToggled.has_value();
    state.checked = isSet(data.isChecked) || isSet(data.isToggled);
    state.checkStateMixed = isSet(data.isCheckStateMixed);
    state.expandable = data.isExpanded.has_value();
    state.expanded = isSet(data.isExpanded);
    // An empty optional does not equal false, so a node that cannot expand is neither expanded nor
    // collapsed.
    state.collapsed = data.isExpanded == false;
    state.readOnly = isSet(data.isReadOnly);
    state.passwordEdit = isSet(data.isObscured);
    state.editable = isSet(data.isTextField) && !state.readOnly;
    state.multiLine = false;
    return state;
}

void* AccessibleSemanticsNode::interface_cast(QAccessible::InterfaceType type)
{
    const SemanticsNode* current = node();
    if (!current)
        return nullptr;
    switch (type) {
    case QAccessible::ActionInterface:
        // The cast must come before the conversion to void*: each base sits at its own address in
        // this object, and the caller turns the pointer straight back into that base.
        return static_cast<QAccessibleActionInterface*>(this);
    case QAccessible::TextInterface:
        return isSet(current->data.isTextField) ? static_cast<QAccessibleTextInterface*>(this)
                                                : nullptr;
    case QAccessible::ValueInterface:
        return isSet(current->data.isSlider) ? static_cast<QAccessibleValueInterface*>(this)
                                             : nullptr;
    default:
        return nullptr;
    }
}

QStringList AccessibleSemanticsNode::actionNames() const
{
    const SemanticsNode* current = node();
    // doAction() runs only names listed here, so this test also keeps a disabled node from being
    // operated.
    if (!current || !isEnabled(current->data))
        return {};
    const SemanticsData& data = current->data;
    QStringList names;
    if (data.onTap)
        names << pressAction();
    if (data.onIncrease)
        names << increaseAction();
    if (data.onDecrease)
        names << decreaseAction();
    if (data.onLongPress)
        names << showMenuAction();
    if (isFocusable(data))
        names << setFocusAction();
    return names;
}

QString AccessibleSemanticsNode::localizedActionDescription(const QString& name) const
{
    const SemanticsNode* current = node();
    if (current && name == pressAction() && !current->data.tapHint.isEmpty())
        return current->data.tapHint;
    return QAccessibleActionInterface::localizedActionDescription(name);
}

void AccessibleSemanticsNode::doAction(const QString& name)
{
    // A listed name implies a live node, so node() is not null below.
    if (!actionNames().contains(name))
        return;
    // The action may rebuild the view; copy it out of the node first.
    const SemanticsData& data = node()->data;
    std::function<void()> action;
    if (name == pressAction())
        action = data.onTap;
    else if (name == increaseAction())
        action = data.onIncrease;
    else if (name == decreaseAction())
        action = data.onDecrease;
    else if (name == showMenuAction())
        action = data.onLongPress;
    if (action) {
        action();
        // Leaves without reading a member, since the action may have removed the node and this
        // interface with it.
        return;
    }
    // Focus has no callback copied above, so it arrives here with an empty action.
    if (name == setFocusAction())
        m_bridge.giveAccessibilityFocus(m_id);
}

QString AccessibleSemanticsNode::shownText() const
{
    const SemanticsNode* current = node();
    return current ? current->data.value : QString();
}

void AccessibleSemanticsNode::selection(int index, int* start, int* end) const
{
    *start = 0;
    *end = 0;
    const SemanticsNode* current = node();
    if (index != 0 || selectionCount() == 0 || !current)
        return;
    // selectionCount() has checked that both ends are present. A selection made backwards has its
    // base after its extent: base 7 and extent 3 give 3 to 7.
    const int base = *current->data.selectionBase;
    const int extent = *current->data.selectionExtent;
    *start = std::min(base, extent);
    *end = std::max(base, extent);
}

int AccessibleSemanticsNode::selectionCount() const
{
    const SemanticsNode* current = node();
    if (!current || !current->data.selectionBase || !current->data.selectionExtent)
        return 0;
    // Equal ends are a bare caret, not a selection.
    return *current->data.selectionBase == *current->data.selectionExtent ? 0 : 1;
}

int AccessibleSemanticsNode::cursorPosition() const
{
    const SemanticsNode* current = node();
    if (!current)
        return 0;
    // The caret is the moving end of the selection; without one it is taken to be after the last
    // character.
    return current->data.selectionExtent.value_or(int(current->data.value.size()));
}

QString AccessibleSemanticsNode::text(int start, int end) const
{
    const QString shown = shownText();
    start = std::clamp(start, 0, int(shown.size()));
    // A negative end means the end of the text. Start is clamped first because it is the lower
    // bound here: for "hello", 2 and -1 give "llo", while 4 and 2 give an empty string.
    end = end < 0 ? int(shown.size()) : std::clamp(end, start, int(shown.size()));
    return shown.mid(start, end - start);
}

int AccessibleSemanticsNode::characterCount() const
{
    return int(shownText().size());
}

QString AccessibleSemanticsNode::attributes(int offset, int* start, int* end) const
{
    *start = offset;
    *end = offset;
    return {};
}

QVariant AccessibleSemanticsNode::currentValue() const
{
    const QString value = shownText();
    const std::optional<double> number = leadingNumber(value);
    // The type carries meaning: setCurrentValue() steps only when this is a double.
    return number ? QVariant(*number) : QVariant(value);
}

void AccessibleSemanticsNode::setCurrentValue(const QVariant& value)
{
    // The node can only step, so a wish for another value is one step towards it.
    const QVariant now = currentValue();
    bool ok = false;
    const double wanted = value.toDouble(&ok);
    if (!ok || now.typeId() != QMetaType::Double || wanted == now.toDouble())
        return;
    // With "40%" shown, a wish for 70 runs one increase, whatever the distance. doAction() ignores
    // it if the node lacks that action.
    doAction(wanted > now.toDouble() ? increaseAction() : decreaseAction());
}

QVariant AccessibleSemanticsNode::maximumValue() const
{
    // Only a percentage has a known range; for other values the bound is left invalid.
    return isPercent(shownText()) ? QVariant(100.0) : QVariant();
}

QVariant AccessibleSemanticsNode::minimumValue() const
{
    return isPercent(shownText()) ? QVariant(0.0) : QVariant();
}

QVariant AccessibleSemanticsNode::minimumStepSize() const
{
    const SemanticsNode* current = node();
    if (!current)
        return {};
    const std::optional<double> now = leadingNumber(current->data.value);
    const std::optional<double> up = leadingNumber(current->data.increasedValue);
    // "40%" with an increased value of "45%" gives a step of 5. Equal numbers would give a step of
    // zero, so none is reported.
    if (!now || !up || *up == *now)
        return {};
    return std::abs(*up - *now);
}

} // namespace toolkit
