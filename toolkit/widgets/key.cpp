#include "toolkit/widgets/key.h"

namespace toolkit {

GlobalKeySlot* Key::globalSlot() const
{
    const auto* slot = std::get_if<std::shared_ptr<GlobalKeySlot>>(&m_value);
    return slot ? slot->get() : nullptr;
}

} // namespace toolkit
