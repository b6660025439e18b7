/*
 * An absent key hashes to 0 and, like a key made from a value, has no global slot.
 */
#include "toolkit/widgets/key.h"

#include <functional>

namespace toolkit {

GlobalKeySlot* Key::globalSlot() const
{
    if (!m_value)
        return nullptr;
    const auto* slot = std::get_if<std::shared_ptr<GlobalKeySlot>>(m_value.get());
    return slot ? slot->get() : nullptr;
}

std::size_t Key::hash() const
{
    if (!m_value)
        return 0;
    return std::hash<Storage>{}(*m_value);
}

} // namespace toolkit
