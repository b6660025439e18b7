#include "app/providers/selected_proxy.h"

#include "app/common/text_utilities.h"
#include "app/profile_build/proxy_groups.h"
#include "app/providers/delay_data_source.h"
#include "app/providers/derived_config.h"
#include "app/providers/pending_delay_tests.h"
#include "app/providers/proxy_groups_state.h"

namespace providers {
namespace {

// The proxy the name leads to and the test URL its delay is kept under.
std::pair<std::string, std::string> delayKeyOf(reactive::Ref& ref, const ProxyAndTestUrl& target)
{
    const std::string url = ref.watch(realTestUrlProvider(target.second));
    const models::SelectedProxyState state =
        ref.watch(realSelectedProxyStateProvider(target.first));
    return {common::firstNonBlank(state.testUrl.value_or(""), {url}), state.proxyName};
}

} // namespace

const reactive::ProviderFamily<models::SelectedProxyState, std::string>
    realSelectedProxyStateProvider{[](reactive::Ref& ref, const std::string& name) {
        if (name.empty())
            return models::SelectedProxyState{};
        const auto lookup = ref.watch(groupsLookupProvider);
        const profile_build::SelectedProxy resolved =
            lookup->index().resolve(name, toSelectedMap(ref.watch(selectedMapProvider)));
        std::optional<std::string> testUrl;
        if (!resolved.testUrl.empty())
            testUrl = resolved.testUrl;
        return models::SelectedProxyState{resolved.proxyName, true, testUrl};
    }};

const reactive::ProviderFamily<std::optional<std::string>, std::string> proxyNameProvider{
    [](reactive::Ref& ref, const std::string& group) {
        return ref.watch(selectedMapProvider.select(
            [group](const records::OrderedMap<std::string, std::string>& selections) {
                const std::string* picked = selections.find(group);
                return picked ? std::optional(*picked) : std::nullopt;
            }));
    }};

const reactive::ProviderFamily<std::optional<std::string>, std::string> selectedProxyNameProvider{
    [](reactive::Ref& ref, const std::string& name) -> std::optional<std::string> {
        const auto lookup = ref.watch(groupsLookupProvider);
        const models::Group* group = lookup->index().find(name);
        if (!group)
            return std::nullopt;
        return group->currentSelection(ref.watch(proxyNameProvider(name)).value_or(""));
    }};

const reactive::ProviderFamily<std::optional<std::int64_t>, ProxyAndTestUrl> delayProvider{
    [](reactive::Ref& ref, const ProxyAndTestUrl& target) {
        const auto [url, proxy] = delayKeyOf(ref, target);
        return ref.watch(delayDataSourceProvider.select(
            [url, proxy](const DelayTable& delays) { return delays.delayOf(url, proxy); }));
    }};

const reactive::ProviderFamily<std::optional<models::DelayTestPhase>, ProxyAndTestUrl>
    delayTestPhaseProvider{[](reactive::Ref& ref, const ProxyAndTestUrl& target) {
        const auto [url, proxy] = delayKeyOf(ref, target);
        return ref.watch(pendingDelayTestsProvider.select(
            [key = delayTestKey(url, proxy)](const DelayTestPhases& phases) {
                return phases.phaseOf(key);
            }));
    }};

} // namespace providers
