#pragma once

#include "app/models/quelt_config/rule.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace features::form {

// Ready-made rule sets the user can tick and add at once, in the order they are offered.
enum class RulePreset {
    BlockQuic,
    BlockStun,
    BlockDot,
    BlockLoopback,
    LanDirect,
    SystemServicesDirect,
    BittorrentDirect,
};

inline constexpr std::array<RulePreset, 7> kRulePresets{
    RulePreset::BlockQuic,       RulePreset::BlockStun, RulePreset::BlockDot,
    RulePreset::BlockLoopback,   RulePreset::LanDirect, RulePreset::SystemServicesDirect,
    RulePreset::BittorrentDirect};

// "RulePreset.blockQuic", ...
[[nodiscard]] std::string toString(RulePreset preset);
[[nodiscard]] std::string rulePresetTitle(RulePreset preset,
                                          const l10n::AppLocalizations& messages);
// The preset's rule lines, in order.
[[nodiscard]] const std::vector<std::string_view>& rulePresetLines(RulePreset preset);

// The presets ticked in the preset sheet.
class RulePresetSelection final {
public:
    void toggle(RulePreset preset);
    [[nodiscard]] bool isSelected(RulePreset preset) const { return m_selected.contains(preset); }
    // Confirm is offered only while something is ticked.
    [[nodiscard]] bool canConfirm() const { return !m_selected.empty(); }
    // The rules of the ticked presets, presets in table order and each preset's lines in
    // order, every rule with an id of its own from nextId.
    [[nodiscard]] std::vector<models::Rule>
    rules(const std::function<std::int64_t()>& nextId) const;

private:
    std::set<RulePreset> m_selected;
};

} // namespace features::form
