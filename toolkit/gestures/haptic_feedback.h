#pragma once

#include <map>

namespace toolkit {

enum class HapticKind { SelectionClick, LightImpact, MediumImpact, HeavyImpact, Vibrate };

// The hook through which the kit asks for a tap of the hand. Desktops have nothing to vibrate,
// so it only counts the requests, which lets tests see that one was made.
class HapticFeedback final {
public:
    void perform(HapticKind kind) { ++m_counts[kind]; }
    [[nodiscard]] int count(HapticKind kind) const
    {
        const auto found = m_counts.find(kind);
        return found == m_counts.end() ? 0 : found->second;
    }

private:
    std::map<HapticKind, int> m_counts;
};

} // namespace toolkit
