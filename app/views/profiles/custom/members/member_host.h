#pragma once

#include "app/views/profiles/custom/member_entries.h"
#include "app/views/profiles/custom/member_picker.h"

#include "reactive/subscription.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace views::profiles {

// The value a members section edits, in the editing page's scope: a proxy group, whose members
// are of every kind, or a provider's options, which only have filters. Reading either outside
// the page that overrides its holder fails.
class MemberHost {
public:
    virtual ~MemberHost() = default;

    // The provider-filters host offers only patterns and names its section "Filters".
    [[nodiscard]] virtual bool onlyFilters() const = 0;
    [[nodiscard]] virtual profiles::MemberEntries entries(reactive::Container& scope) const = 0;
    // Calls onChange only when the ordered member list changes.
    [[nodiscard]] virtual reactive::Subscription
    listen(reactive::Container& scope,
           std::function<void(const profiles::MemberEntries&)> onChange) const = 0;
    // Stores exactly entries; an unchanged value notifies no one.
    virtual void store(reactive::Container& scope,
                       const profiles::MemberEntries& entries) const = 0;

    // The picker over the value as it is now, with what the profile offers besides.
    [[nodiscard]] virtual profiles::MemberPicker
    picker(reactive::Container& scope, std::int64_t profileId,
           const l10n::AppLocalizations& messages) const = 0;
    virtual void write(reactive::Container& scope, const profiles::PickedValue& value) const = 0;

    [[nodiscard]] static const MemberHost& groupMembers();
    [[nodiscard]] static const MemberHost& providerFilters();
};

} // namespace views::profiles
