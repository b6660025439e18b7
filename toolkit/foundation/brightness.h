#pragma once

namespace toolkit {

enum class Brightness { Light, Dark };

} // namespace toolkit
