/*
 * Holds the fixed table of rule presets and turns a selection of them into rules. Name, title and
 * lines are all found through traitsOf, which uses the enum value as the table index. The lines
 * are views of string literals, so they stay valid for the whole run, and they are parsed anew
 * each time rules are asked for.
 */
#include "app/features/form/rule_presets.h"

#include "app/l10n/app_localizations.h"

namespace features::form {

namespace {

struct PresetTraits {
    RulePreset preset;
    std::string_view name;
    // A pointer to the message method and not a text, so the static table holds no language and
    // the title is looked up in the messages passed in.
    std::string (l10n::AppLocalizations::*title)() const;
    std::vector<std::string_view> lines;
};

const std::array<PresetTraits, kRulePresets.size()>& presetTable()
{
    using Messages = l10n::AppLocalizations;
    // Rows must stand in the order of the enum values, since the preset field is not compared on
    // lookup. The size follows kRulePresets, so a preset added there without a row here would
    // leave an entry with a null title.
    static const std::array<PresetTraits, kRulePresets.size()> table{{
        {RulePreset::BlockQuic,
         "blockQuic",
         &Messages::rulePresetBlockQuic,
         {"AND,((NETWORK,UDP),(DST-PORT,443)),REJECT-DROP"}},
        {RulePreset::BlockStun,
         "blockStun",
         &Messages::rulePresetBlockStun,
         {"AND,((NETWORK,UDP),(DST-PORT,3478/19302)),REJECT-DROP"}},
        {RulePreset::BlockDot, "blockDot", &Messages::rulePresetBlockDot, {"DST-PORT,853,REJECT"}},
        {RulePreset::BlockLoopback,
         "blockLoopback",
         &Messages::rulePresetBlockLoopback,
         {"IP-CIDR,127.0.0.0/8,REJECT,no-resolve", "IP-CIDR,0.0.0.0/32,REJECT,no-resolve",
          "IP-CIDR6,::1/128,REJECT,no-resolve", "IP-CIDR6,::/128,REJECT,no-resolve",
          "AND,((IN-TYPE,TUN),(DST-PORT,853)),REJECT"}},
        {RulePreset::LanDirect,
         "lanDirect",
         &Messages::rulePresetLanDirect,
         {"GEOSITE,private,DIRECT", "GEOIP,LAN,DIRECT,no-resolve"}},
        {RulePreset::SystemServicesDirect,
         "systemServicesDirect",
         &Messages::rulePresetSystemServicesDirect,
         {"GEOSITE,apple,DIRECT", "GEOSITE,microsoft,DIRECT"}},
        {RulePreset::BittorrentDirect,
         "bittorrentDirect",
         &Messages::rulePresetBittorrentDirect,
         {"GEOSITE,category-public-tracker,DIRECT", "GEOSITE,category-pt,DIRECT",
          "PROCESS-NAME-REGEX,(?i)^(qbittorrent|transmission.*|deluge.*|aria2c|motrix|utorrent|"
          "bitcomet)(\\.exe)?$,DIRECT"}},
    }};
    return table;
}

const PresetTraits& traitsOf(RulePreset preset)
{
    return presetTable()[static_cast<std::size_t>(preset)];
}

} // namespace

std::string toString(RulePreset preset)
{
    // BlockDot, for example, gives "RulePreset.blockDot".
    return "RulePreset." + std::string(traitsOf(preset).name);
}

std::string rulePresetTitle(RulePreset preset, const l10n::AppLocalizations& messages)
{
    return (messages.*traitsOf(preset).title)();
}

const std::vector<std::string_view>& rulePresetLines(RulePreset preset)
{
    return traitsOf(preset).lines;
}

void RulePresetSelection::toggle(RulePreset preset)
{
    // erase returns how many entries it removed: 1 means the preset was ticked and is now off, 0
    // means it was not and gets inserted.
    if (!m_selected.erase(preset))
        m_selected.insert(preset);
}

std::vector<models::Rule>
RulePresetSelection::rules(const std::function<std::int64_t()>& nextId) const
{
    std::vector<models::Rule> rules;
    // Walks the offered presets and not the selected set, so the order of ticking has no effect.
    // BlockQuic and LanDirect together give 1 + 2 = 3 rules and draw three ids.
    for (const RulePreset preset : kRulePresets) {
        if (!isSelected(preset))
            continue;
        for (const std::string_view line : rulePresetLines(preset))
            rules.push_back(models::Rule::parse(line, nextId()));
    }
    return rules;
}

} // namespace features::form
