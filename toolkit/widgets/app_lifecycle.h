#pragma once

namespace toolkit {

// Where the application stands with the user: in front and taking input, shown but not taking
// input, not shown, or put away by the system.
enum class AppLifecycleState { Resumed, Inactive, Hidden, Paused };

} // namespace toolkit
