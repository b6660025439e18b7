#pragma once

namespace toolkit {

// The pointer shapes the interface asks for. Defer leaves the choice to the region below.
enum class MouseCursor { Defer, Basic, Click, Text, Grab, Grabbing, ResizeColumn };

} // namespace toolkit
