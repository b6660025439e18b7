#pragma once

#include "app/models/core/service_check.h"

#include "reactive/notifier.h"
#include "reactive/provider.h"

#include <string>
#include <vector>

namespace providers {

// Every service target once: those the order names first, in that order (names matching no
// target skipped, repeats keeping their first place), then the rest in declaration order.
[[nodiscard]] std::vector<models::ServiceTarget>
orderedServiceTargets(const std::vector<std::string>& order);
// The targets not disabled, in order; all of them when that leaves none.
[[nodiscard]] std::vector<models::ServiceTarget>
enabledServiceTargets(const std::vector<models::ServiceTarget>& ordered,
                      const std::vector<std::string>& disabled);

// The user's order of the service targets (the management view lists it).
extern const reactive::Provider<std::vector<models::ServiceTarget>> serviceTargetsProvider;
// The targets shown and checked.
extern const reactive::Provider<std::vector<models::ServiceTarget>> enabledServiceTargetsProvider;

// How many services the dashboard card shows; the card writes it.
class ShownServiceCount final : public reactive::Notifier<int> {
public:
    void set(int count) { setState(count); }

private:
    int build(reactive::Ref&) override { return 2; }
};
inline const reactive::NotifierProvider<ShownServiceCount> shownServiceCountProvider{
    reactive::Lifetime::Kept};

} // namespace providers
