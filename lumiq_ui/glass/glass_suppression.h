#pragma once

#include <utility>

namespace lumiq {

// How many snapshots are being taken that must hold no glass (a popup's picture of what lies
// under it would otherwise freeze the glass' backdrop into itself). Glass layers compose
// nothing while it is above 0. UI thread only.
[[nodiscard]] int& glassSuppressionDepth();

[[nodiscard]] inline bool isGlassSuppressed()
{
    return glassSuppressionDepth() > 0;
}

// Runs the callback with glass suppressed and gives back its result; the depth is restored
// when it throws too.
template <typename Callback>
decltype(auto) runWithGlassSuppressed(Callback&& callback)
{
    struct Depth {
        Depth() { ++glassSuppressionDepth(); }
        ~Depth() { --glassSuppressionDepth(); }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } depth;
    return std::forward<Callback>(callback)();
}

// The name the popup and transition code knows it by.
template <typename Callback>
decltype(auto) withGlassSuppressed(Callback&& callback)
{
    return runWithGlassSuppressed(std::forward<Callback>(callback));
}

} // namespace lumiq
