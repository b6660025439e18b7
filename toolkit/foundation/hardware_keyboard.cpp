/*
 * Updates the set of held keys before asking the handlers, which run in the order they were added
 * until one returns true.
 */
#include "toolkit/foundation/hardware_keyboard.h"

namespace toolkit {

HardwareKeyboard::HandlerId HardwareKeyboard::addHandler(Handler handler)
{
    const HandlerId id = m_nextId++;
    m_handlers.emplace(id, std::make_shared<Handler>(std::move(handler)));
    return id;
}

void HardwareKeyboard::removeHandler(HandlerId id)
{
    m_handlers.erase(id);
}

bool HardwareKeyboard::handleKeyEvent(const KeyEvent& event)
{
    if (event.type == KeyEventType::Up)
        m_pressed.erase(event.logicalKey);
    else
        m_pressed.insert(event.logicalKey);
    // A handler may add or remove handlers, so the loop walks a copy and rechecks each id.
    const auto snapshot = m_handlers;
    for (const auto& [id, handler] : snapshot) {
        if (m_handlers.contains(id) && (*handler)(event))
            return true;
    }
    return false;
}

} // namespace toolkit
