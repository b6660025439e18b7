#pragma once

namespace lumiq {

enum class Brightness { Light, Dark };

} // namespace lumiq
