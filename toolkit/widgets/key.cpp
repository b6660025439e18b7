#include "toolkit/widgets/key.h"

namespace toolkit {

GlobalKeySlot* Key::globalSlot() const
{
    if (!m_value)
        return nullptr;
    const auto* slot = std::get_if<std::shared_ptr<GlobalKeySlot>>(m_value.get());
    return slot ? slot->get() : nullptr;
}

} // namespace toolkit
