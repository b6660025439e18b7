/*
 * Connects a view's semantics tree to Qt's accessibility interfaces. Qt reaches a bridge through
 * its anchor object and the installed factory; rootInterfaceMade then turns semantics on, so the
 * tree is not asked for until a root interface exists. Node interfaces are made on demand and
 * cached by node id. Tree updates arrive in semanticsChanged, which drops interfaces of removed
 * nodes and sends events for those that exist, while focus moves wait for such an update before
 * they are announced.
 */
#include "toolkit/host/accessibility_bridge.h"

#include "toolkit/host/accessible_headless_anchor.h"
#include "toolkit/host/accessible_semantics_node.h"
#include "toolkit/host/accessible_view_root.h"
#include "toolkit/host/view_root.h"
#include "toolkit/widgets/build_context.h"

#include <QAccessibleWidget>
#include <QThread>
#include <QWidget>

#include <cassert>
#include <cstring>
#include <utility>

namespace toolkit {

namespace {

// Qt's factory is a plain function, so it finds a bridge through its anchor. Main thread only.
std::unordered_map<const QObject*, AccessibilityBridge*>& bridgesByAnchor()
{
    static std::unordered_map<const QObject*, AccessibilityBridge*> bridges;
    return bridges;
}

// The state is a struct of bit fields, so it is compared as one 64-bit number. The exclusive or
// leaves a bit set just where the two differ: if only focused went from off to on, only focused is
// set in the result, and the same holds when it goes off again.
QAccessible::State changedStates(QAccessible::State before, QAccessible::State after)
{
    static_assert(sizeof(QAccessible::State) == sizeof(quint64));
    quint64 was = 0;
    quint64 now = 0;
    std::memcpy(&was, &before, sizeof was);
    std::memcpy(&now, &after, sizeof now);
    const quint64 changed = was ^ now;
    QAccessible::State result;
    std::memcpy(static_cast<void*>(&result), &changed, sizeof result);
    return result;
}

bool isEmpty(QAccessible::State state)
{
    return state == QAccessible::State();
}

QAccessible::UpdateHandler installedUpdateHandler()
{
    // Installing a handler returns the previous one, so the current handler is read by swapping in
    // null and putting it straight back.
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    return handler;
}

// Whether anyone hears events: assistive technology, or an update handler installed to record
// them (which Qt would not call on a platform without accessibility, such as offscreen).
bool eventsAreHeard()
{
    return QAccessible::isActive() || installedUpdateHandler() != nullptr;
}

void send(QAccessibleEvent& event)
{
    // When accessibility is active Qt delivers the event itself; the handler is called directly
    // only when it is not, so it does not hear an event twice.
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
        return;
    }
    if (const QAccessible::UpdateHandler handler = installedUpdateHandler())
        handler(&event);
}

} // namespace

AccessibilityBridge::AccessibilityBridge(ViewRoot& root, QObject& anchor)
    : m_root(root), m_anchor(anchor)
{
    // A function-local static runs its initialiser once, so the factory is installed with the
    // first bridge and shared by later ones.
    static const bool installed = (QAccessible::installFactory(&makeRootInterface), true);
    (void)installed;
    bridgesByAnchor()[&anchor] = this;
}

AccessibilityBridge::~AccessibilityBridge()
{
    // Unlisted first, so that a query for the anchor during the clean-up no longer finds this
    // bridge.
    bridgesByAnchor().erase(&m_anchor);
    // Semantics and the focus listener exist only after rootInterfaceMade has run, so they are
    // undone only then.
    if (m_active) {
        m_root.focusManager().removePrimaryFocusListener(m_focusListener);
        m_root.disableSemantics();
    }
    // Each deleted interface calls back to be forgotten; the map is out of reach by then.
    for (const auto& [node, made] : std::exchange(m_interfaces, {}))
        QAccessible::deleteAccessibleInterface(made.id);
    if (m_rootInterface)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_rootInterface));
}

QAccessibleInterface* AccessibilityBridge::makeRootInterface(const QString&, QObject* object)
{
    assert(QThread::currentThread() == object->thread());
    const auto found = bridgesByAnchor().find(object);
    // Null means the object is not an anchor, and Qt goes on to its other factories.
    if (found == bridgesByAnchor().end())
        return nullptr;
    AccessibilityBridge& bridge = *found->second;
    if (auto* widget = qobject_cast<QWidget*>(object))
        return new AccessibleViewRoot<QAccessibleWidget>(bridge, widget, QAccessible::Client);
    return new AccessibleViewRoot<AccessibleHeadlessAnchor>(bridge, *object, bridge);
}

QAccessibleInterface* AccessibilityBridge::rootInterface() const
{
    // Without a known root this asks Qt, which may make one through makeRootInterface, so a const
    // call can create an interface.
    return m_rootInterface ? m_rootInterface : QAccessible::queryAccessibleInterface(&m_anchor);
}

void AccessibilityBridge::rootInterfaceMade(QAccessibleInterface& root)
{
    // The pointer is renewed for each new root interface, while semantics and the listener are set
    // up only the first time.
    m_rootInterface = &root;
    if (m_active)
        return;
    m_active = true;
    m_root.enableSemantics([this](const SemanticsUpdate& update) { semanticsChanged(update); });
    m_focusListener = m_root.focusManager().addPrimaryFocusListener([this] { focusMoved(); });
    // The node focused now is recorded without an event, so announceFocus later reports only a
    // change from it.
    if (const SemanticsNode* focused = focusedNode())
        m_focusedId = focused->id;
}

QRect AccessibilityBridge::viewRect() const
{
    return toGlobal(QRectF(QPointF(), m_root.mediaFacts().size));
}

const SemanticsNode* AccessibilityBridge::node(int id) const
{
    const SemanticsOwner* semantics = m_root.semantics();
    return semantics ? semantics->node(id) : nullptr;
}

std::uint64_t AccessibilityBridge::nodesStamp() const
{
    const SemanticsOwner* semantics = m_root.semantics();
    return semantics ? semantics->nodesStamp() : 0;
}

const std::vector<SemanticsNode*>& AccessibilityBridge::topLevelNodes() const
{
    // The function returns a reference, so the empty list must outlive the call.
    static const std::vector<SemanticsNode*> none;
    const SemanticsOwner* semantics = m_root.semantics();
    return semantics ? semantics->roots() : none;
}

QAccessibleInterface* AccessibilityBridge::existingInterface(int id) const
{
    const auto found = m_interfaces.find(id);
    return found == m_interfaces.end() ? nullptr : found->second.interface;
}

// Each node id has at most one interface at a time. The state stored beside it is the baseline
// that reportStates compares with later.
QAccessibleInterface* AccessibilityBridge::interfaceFor(const SemanticsNode& node)
{
    if (QAccessibleInterface* existing = existingInterface(node.id))
        return existing;
    // Qt owns it from here; dropInterface or Qt's own clean-up deletes it, and either way it
    // calls interfaceGone.
    auto* made = new AccessibleSemanticsNode(*this, node.id);
    m_interfaces[node.id] = {made, QAccessible::registerAccessibleInterface(made), made->state()};
    return made;
}

QAccessibleInterface* AccessibilityBridge::child(const std::vector<SemanticsNode*>& nodes,
                                                 int index)
{
    // The negative check comes first, since the cast would turn -1 into a huge index.
    if (index < 0 || std::size_t(index) >= nodes.size())
        return nullptr;
    return interfaceFor(*nodes[std::size_t(index)]);
}

int AccessibilityBridge::indexOf(const std::vector<SemanticsNode*>& nodes,
                                 const QAccessibleInterface* child) const
{
    // Null and interfaces of other types fail the cast and give -1. Nodes are matched by id,
    // because an interface stores the id of its node.
    const auto* node = dynamic_cast<const AccessibleSemanticsNode*>(child);
    if (!node)
        return -1;
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (nodes[index]->id == node->nodeId())
            return int(index);
    }
    return -1;
}

QAccessibleInterface* AccessibilityBridge::childAt(const std::vector<SemanticsNode*>& nodes,
                                                   QPoint global)
{
    // The last painted is on top.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (toGlobal((*it)->rect).contains(global))
            return interfaceFor(**it);
    }
    return nullptr;
}

QRect AccessibilityBridge::toGlobal(const QRectF& rect) const
{
    // The origin is mapped to the screen and the size kept, then the result grows to whole pixels:
    // a left edge of 10.4 and a right edge of 20.2 become 10 and 21. An anchor that is not a
    // widget has no screen position, so view coordinates are used as they are.
    if (const auto* widget = qobject_cast<const QWidget*>(&m_anchor))
        return QRectF(widget->mapToGlobal(rect.topLeft()), rect.size()).toAlignedRect();
    return rect.toAlignedRect();
}

void AccessibilityBridge::giveAccessibilityFocus(int id)
{
    // The new id is stored before any handler runs, so a handler that moves the focus again starts
    // from the current value.
    const int previous = std::exchange(m_accessibilityFocusId, id);
    if (previous != id) {
        if (const SemanticsNode* lost = node(previous)) {
            // Copied, because the handler may change the tree and with it the node that holds it.
            // For the same reason the gaining node is looked up only after this call.
            const std::function<void()> handler = lost->data.onDidLoseAccessibilityFocus;
            if (handler)
                handler();
        }
    }
    const SemanticsNode* gained = node(id);
    if (!gained)
        return;
    // Nodes without a handler for accessibility focus fall back to onFocus. Giving the focus to
    // the same id again runs this part again, but not the losing part.
    const std::function<void()> handler = gained->data.onDidGainAccessibilityFocus
                                              ? gained->data.onDidGainAccessibilityFocus
                                              : gained->data.onFocus;
    if (handler)
        handler();
}

void AccessibilityBridge::dropInterface(int id)
{
    const auto found = m_interfaces.find(id);
    if (found == m_interfaces.end())
        return;
    // The id is copied and the entry erased before the deletion, which calls back into the bridge
    // and would otherwise find the entry still there.
    const QAccessible::Id made = found->second.id;
    m_interfaces.erase(found);
    QAccessible::deleteAccessibleInterface(made);
}

void AccessibilityBridge::semanticsChanged(const SemanticsUpdate& update)
{
    // Removed nodes go first, so the loops below find no interface for them and send no event
    // about a node that is gone.
    for (int id : update.removed) {
        dropInterface(id);
        if (m_accessibilityFocusId == id)
            m_accessibilityFocusId = 0;
    }
    if (update.structureChanged && m_rootInterface) {
        QAccessibleEvent event(m_rootInterface, QAccessible::ObjectReorder);
        send(event);
    }
    for (int id : update.labelChanged) {
        // Looked up, not created: a node nobody has asked for needs no event.
        if (QAccessibleInterface* changed = existingInterface(id)) {
            QAccessibleEvent event(changed, QAccessible::NameChanged);
            send(event);
        }
    }
    for (int id : update.valueChanged) {
        if (QAccessibleInterface* changed = existingInterface(id)) {
            // Nodes with a value interface report its current value; others report their value
            // text.
            const QVariant value = changed->valueInterface()
                                       ? changed->valueInterface()->currentValue()
                                       : QVariant(changed->text(QAccessible::Value));
            QAccessibleValueChangeEvent event(changed, value);
            send(event);
        }
    }
    for (int id : update.selectionChanged) {
        QAccessibleInterface* changed = existingInterface(id);
        if (changed && changed->textInterface()) {
            QAccessibleTextCursorEvent event(changed, changed->textInterface()->cursorPosition());
            send(event);
        }
    }
    for (int id : update.factsChanged)
        reportStates(id);
    if (m_focusPending)
        announceFocus();
}

void AccessibilityBridge::reportStates(int id)
{
    QAccessibleInterface* changed = existingInterface(id);
    if (!changed)
        return;
    Made& made = m_interfaces.at(id);
    const QAccessible::State now = changed->state();
    const QAccessible::State difference = changedStates(made.state, now);
    // Stored even when nothing differs or nobody listens, so the next difference is taken from
    // this state and not from an older one.
    made.state = now;
    if (isEmpty(difference))
        return;
    QAccessibleStateChangeEvent event(changed, difference);
    send(event);
}

const SemanticsNode* AccessibilityBridge::focusedNode() const
{
    const SemanticsOwner* semantics = m_root.semantics();
    const FocusNode* focus = m_root.focusManager().primaryFocus();
    // The focus may rest on nothing, or on a focus node without a context; both count as no
    // focused node.
    if (!semantics || !focus || !focus->context())
        return nullptr;
    RenderObject* box = focus->context()->findRenderObject();
    return box ? semantics->nodeAround(*box) : nullptr;
}

void AccessibilityBridge::focusMoved()
{
    // The focused component may not be in the semantics tree yet; the next frame's flush puts
    // it there.
    m_focusPending = true;
    // Several moves before the next update share one flag, so only the final focus is announced;
    // going from one node to another and back announces nothing.
    m_root.scheduleFrame();
}

void AccessibilityBridge::announceFocus()
{
    m_focusPending = false;
    const SemanticsNode* focused = focusedNode();
    // The id is updated even if no event follows. No focused node is stored as 0, so a node that
    // loses the focus and regains it after an update in between is announced again.
    const int previous = std::exchange(m_focusedId, focused ? focused->id : 0);
    // Nobody would hear of the node: no interface is made for it.
    if (!focused || focused->id == previous || !eventsAreHeard())
        return;
    QAccessibleEvent event(interfaceFor(*focused), QAccessible::Focus);
    send(event);
}

} // namespace toolkit
