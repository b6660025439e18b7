#include "lumiq_ui/press/focus_moved_by_key.h"

#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/widgets/ancestor_components.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/view_scope.h"

namespace lumiq {

bool isRemoteSelectKey(int key)
{
    return key == Qt::Key_Select || key == Qt::Key_Return || key == Qt::Key_Enter;
}

namespace {

bool isArrowKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// Arrows in a text field move the caret, not the focus.
bool focusIsInTextField(const toolkit::ViewServices& view)
{
    const toolkit::FocusNode* primary = view.focus ? view.focus->primaryFocus() : nullptr;
    if (!primary || !primary->context())
        return false;
    bool inside = false;
    toolkit::visitAncestorComponents<toolkit::EditableText>(*primary->context(),
                                                            [&inside](const auto&) {
                                                                inside = true;
                                                                return false;
                                                            });
    return inside;
}

} // namespace

FocusMovedByKey& FocusMovedByKey::instance()
{
    static FocusMovedByKey shared;
    return shared;
}

std::unique_ptr<FocusMovedByKey::Hold> FocusMovedByKey::acquire(const toolkit::ViewServices& view)
{
    return std::unique_ptr<Hold>(new Hold(view));
}

FocusMovedByKey::Hold::Hold(const toolkit::ViewServices& view) : m_view(view)
{
    FocusMovedByKey& flag = instance();
    ++flag.m_holds;
    m_keyHandler = view.keyboard->addHandler([&flag, &view](const toolkit::KeyEvent& event) {
        flag.handleKey(view, event);
        return false;
    });
    m_pointerRoute = view.gestures->router().addGlobalRoute(
        [&flag](const toolkit::PointerEvent& event) { flag.handlePointer(event); });
}

FocusMovedByKey::Hold::~Hold()
{
    m_view.keyboard->removeHandler(m_keyHandler);
    m_view.gestures->router().removeGlobalRoute(m_pointerRoute);
    FocusMovedByKey& flag = instance();
    if (--flag.m_holds == 0)
        flag.m_value = false;
}

void FocusMovedByKey::handleKey(const toolkit::ViewServices& view, const toolkit::KeyEvent& event)
{
    if (m_value || event.type == toolkit::KeyEventType::Up)
        return;
    const int key = event.logicalKey;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || isRemoteSelectKey(key) ||
        (isArrowKey(key) && !focusIsInTextField(view)))
        setValue(true);
}

void FocusMovedByKey::handlePointer(const toolkit::PointerEvent& event)
{
    if (event.isDown())
        setValue(false);
}

void FocusMovedByKey::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    notifyListeners();
}

} // namespace lumiq
