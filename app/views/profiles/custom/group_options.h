#pragma once

#include "app/models/quelt_config/group_option.h"
#include "app/models/quelt_config/proxy_group.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

// The optional settings of the proxy group editor: which a group offers, what adding and
// removing one writes, and which rows the "Options" section lists. An option is shown while its
// field is present, so that an absent field leaves the core its own default.
namespace views::profiles {

using OptionSet = std::set<models::GroupOption>;

// Every option, in row order.
[[nodiscard]] const std::vector<models::GroupOption>& allGroupOptions();

// The group with exactly the option's field at the value it starts with.
[[nodiscard]] models::ProxyGroup resetOption(models::GroupOption option,
                                             const models::ProxyGroup& group);
// The group with exactly the option's field absent.
[[nodiscard]] models::ProxyGroup clearOption(models::GroupOption option,
                                             const models::ProxyGroup& group);
// Whether a group of that type and strategy offers the option. An unset strategy counts as
// consistent hashing.
[[nodiscard]] bool isOptionAvailable(models::GroupOption option, models::GroupType type,
                                     std::optional<models::LoadBalanceStrategy> strategy);
// The options whose field is present; empty text and false count as present.
[[nodiscard]] OptionSet shownOptionsOf(const models::ProxyGroup& group);
// The option's row title.
[[nodiscard]] std::string optionLabel(const l10n::AppLocalizations& messages,
                                      models::GroupOption option);

// The "add setting" sheet: the addable options under their section title, sections in the
// order their first option comes.
struct OptionSection {
    std::string title;
    std::vector<models::GroupOption> options;
    friend bool operator==(const OptionSection&, const OptionSection&) = default;
};
[[nodiscard]] std::vector<OptionSection>
addOptionSections(const l10n::AppLocalizations& messages,
                  const std::vector<models::GroupOption>& addable);

// The editor's "Options" section over the edited group. Options the type does not offer keep
// their values in the group, unlisted, and come back with a type that offers them.
class GroupOptionRows final {
public:
    explicit GroupOptionRows(const models::ProxyGroup& opened) : m_shown(shownOptionsOf(opened)) {}

    // The shown options the group's type and strategy offer, in row order.
    [[nodiscard]] std::vector<models::GroupOption> rows(const models::ProxyGroup& group) const;
    // The offered options not shown; the section has an "Add setting" row while any is left.
    [[nodiscard]] std::vector<models::GroupOption> addable(const models::ProxyGroup& group) const;

    // Each returns the group to write.
    [[nodiscard]] models::ProxyGroup add(models::GroupOption option,
                                         const models::ProxyGroup& group);
    [[nodiscard]] models::ProxyGroup remove(models::GroupOption option,
                                            const models::ProxyGroup& group);
    // A row leaving shows its value from before the removal until it is gone.
    [[nodiscard]] const models::ProxyGroup& valueFor(models::GroupOption option,
                                                     const models::ProxyGroup& live) const;
    // After a quick edit replaced the group.
    void reshow(const models::ProxyGroup& group) { m_shown = shownOptionsOf(group); }

    [[nodiscard]] const OptionSet& shown() const { return m_shown; }

private:
    OptionSet m_shown;
    std::map<models::GroupOption, models::ProxyGroup> m_removed;
};

} // namespace views::profiles
