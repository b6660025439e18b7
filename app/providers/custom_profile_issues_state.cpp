#include "app/providers/custom_profile_issues_state.h"

#include "app/common/background_failure.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/stored_lists_provider.h"

#include "reactive/latest_compute.h"

#include <functional>
#include <memory>

namespace providers {
namespace {

// The background check of one profile. It outlives the builds of the issue holder, which get a
// new notifier each time, so that one worker at a time computes the newest input and the issues
// last shown stay visible meanwhile.
struct BackgroundIssueCheck {
    BackgroundIssueCheck()
        : latest(
              models::collectCustomIssues,
              [this](models::CustomProfileIssues issues) {
                  shown = issues;
                  if (deliver)
                      deliver(std::move(issues));
              },
              [](std::exception_ptr error) {
                  common::reportFailure("Background compute failed: ", error);
              })
    {}

    reactive::LatestCompute<models::CustomIssueInput, models::CustomProfileIssues> latest;
    models::CustomProfileIssues shown;
    // The current build's way to show a result; a result only arrives for the build that
    // submitted it, since every later build or disposal cancels first.
    std::function<void(models::CustomProfileIssues)> deliver;
};

// Lives as long as the issue holder of the profile watches it.
const reactive::ProviderFamily<std::shared_ptr<BackgroundIssueCheck>, std::int64_t>
    backgroundIssueCheckProvider{[](reactive::Ref&, const std::int64_t&) {
        return std::make_shared<BackgroundIssueCheck>();
    }};

std::vector<models::CustomProxy> dialedProxies(const models::CustomProfileData& data,
                                               const CustomProxies& proxies)
{
    const records::OrderedSet<std::string> used = models::proxyNames(data);
    std::vector<models::CustomProxy> dialed;
    for (const models::CustomProxy& proxy : proxies) {
        if (data.dialers.contains(proxy.name()) && used.contains(proxy.name()))
            dialed.push_back(proxy);
    }
    return dialed;
}

} // namespace

std::optional<models::CustomIssueInput> customIssueInputOf(reactive::Ref& ref,
                                                           std::int64_t profileId)
{
    const auto data = ref.watch(customProfileDataProvider(profileId));
    const reactive::AsyncValue<CustomProxies> stored = ref.watch(customProxiesProvider);
    const database::RuleVector rules =
        ref.watch(profileRulesProvider(profileId)).value_or(database::RuleVector{});
    const models::ProfileOverrides overrides =
        ref.watch(profileProvider(profileId).select([](const std::optional<models::Profile>& p) {
            return p ? p->overrides : models::ProfileOverrides{};
        }));
    if (!data)
        return std::nullopt;

    models::CustomIssueInput input;
    input.data = *data;
    input.dialed = dialedProxies(*data, stored.data() ? *stored.data() : CustomProxies{});
    if (overrides.dnsEnabled())
        input.dnsProxies = overrides.referencedProxyNames().values();
    if (overrides.ntpEnabled())
        input.ntpProxy = overrides.ntpDialerProxy();
    input.rules = rules;
    return input;
}

models::CustomProfileIssues CustomProfileIssuesState::build(reactive::Ref& ref)
{
    const std::shared_ptr<BackgroundIssueCheck> check =
        ref.watch(backgroundIssueCheckProvider(m_profileId));
    ref.onDispose([check] {
        check->latest.cancel();
        check->deliver = nullptr;
    });
    std::optional<models::CustomIssueInput> input = customIssueInputOf(ref, m_profileId);
    if (!input)
        return {};
    const std::size_t work = models::groupWork(input->data) + input->rules.size();
    if (work < kBackgroundIssueWork) {
        check->shown = models::collectCustomIssues(*input);
        return check->shown;
    }
    check->deliver = [this](models::CustomProfileIssues issues) { setState(std::move(issues)); };
    check->latest.submit(std::move(*input));
    return check->shown;
}

const reactive::NotifierFamily<CustomProfileIssuesState, std::int64_t> customProfileIssuesProvider;

} // namespace providers
