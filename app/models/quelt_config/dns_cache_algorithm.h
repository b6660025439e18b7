#pragma once

#include "app/models/record/wire_enum.h"

namespace models {

enum class DnsCacheAlgorithm { Lru, Arc };

constexpr auto wireTable(DnsCacheAlgorithm)
{
    using enum DnsCacheAlgorithm;
    return records::wires<DnsCacheAlgorithm>({{Lru, "lru"}, {Arc, "arc"}});
}

} // namespace models
