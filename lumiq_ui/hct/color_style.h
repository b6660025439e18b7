#pragma once

namespace lumiq {

// How a scheme is derived from its seed. The settings store these under their names
// ("vivid", "tinted", "soft", "monochrome").
enum class ColorStyle { Vivid, Tinted, Soft, Monochrome };

} // namespace lumiq
