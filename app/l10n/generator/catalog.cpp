#include "app/l10n/generator/catalog.h"

#include <algorithm>

namespace l10n::generator {

const Message* Catalog::find(std::string_view key) const
{
    const auto it = std::ranges::lower_bound(messages, key, {}, &Message::key);
    if (it == messages.end() || it->key != key)
        return nullptr;
    return &*it;
}

} // namespace l10n::generator
