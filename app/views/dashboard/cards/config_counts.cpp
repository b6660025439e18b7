/*
 * Counts the groups, proxies and rules of the applied configuration, doing as little reading as it
 * can. A lookup tries the published counts, then a cached count whose digest matches the applied
 * one; only when both fail is the file parsed on a worker. The result is cached back on the
 * calling side, and provider totals are added separately.
 */
#include "app/views/dashboard/cards/config_counts.h"

#include "app/common/read_text_file.h"
#include "app/models/record/yaml_reader.h"
#include "app/providers/global_state.h"

#include "reactive/run_in_background.h"

#include <QFileInfo>

#include <string>

namespace views::dashboard {
namespace {

// The digest is the one applied when the count began; the counts are valid only while it is still
// the applied one.
struct CachedCounts {
    std::string digest;
    models::ConfigCounts counts;
};

// The one count of the applied file the process keeps; main thread only.
std::optional<CachedCounts>& countsCache()
{
    static std::optional<CachedCounts> cache;
    return cache;
}

std::int64_t listLength(const records::Json& config, const char* key)
{
    const auto found = config.find(key);
    if (found == config.end() || !found->is_array())
        return 0;
    return static_cast<std::int64_t>(found->size());
}

} // namespace

models::ConfigCounts countConfigEntries(const records::Json& config)
{
    if (!config.is_object())
        return {};
    return {.groups = listLength(config, "proxy-groups"),
            .proxies = listLength(config, "proxies"),
            .rules = listLength(config, "rules")};
}

std::optional<models::ConfigCounts> countConfigFile(const QString& path)
{
    // A file of exactly 8388608 bytes is still read, one byte more is not. A missing file has size
    // 0, passes this test and ends at the failed read below.
    if (QFileInfo(path).size() > kCountedConfigLimit)
        return std::nullopt;
    const std::optional<std::string> text = common::readTextFile(path);
    if (!text)
        return std::nullopt;
    return countConfigEntries(records::readYaml(*text));
}

std::optional<models::ConfigCounts> currentConfigCounts(const providers::GlobalState& global)
{
    if (global.lastAppliedCounts)
        return global.lastAppliedCounts;
    const std::optional<CachedCounts>& cached = countsCache();
    // With no applied digest the comparison is false, so the cached counts are not used.
    if (cached && global.lastAppliedDigest == cached->digest)
        return cached->counts;
    return std::nullopt;
}

QCoro::Task<std::optional<models::ConfigCounts>> loadConfigCounts(providers::GlobalState& global,
                                                                  QString configPath)
{
    if (std::optional<models::ConfigCounts> known = currentConfigCounts(global))
        co_return known;
    // Copied before the wait, because another configuration may be applied meanwhile. The count is
    // then stored under the old digest and a lookup for the new one misses it.
    const std::optional<std::string> digest = global.lastAppliedDigest;
    auto counting = reactive::runInBackground(
        [](const QString& path) { return countConfigFile(path); }, std::move(configPath));
    std::optional<models::ConfigCounts> counted = co_await std::move(counting);
    if (digest && counted)
        countsCache() = CachedCounts{*digest, *counted};
    co_return counted;
}

ProfileCounts addProviderCounts(const models::ConfigCounts& counts,
                                const std::vector<models::ExternalProvider>& providers)
{
    ProfileCounts total{.groups = counts.groups,
                        .providers = static_cast<std::int64_t>(providers.size()),
                        .proxies = counts.proxies,
                        .rules = counts.rules};
    // With 12 own proxies, a "Proxy" provider of 30 and a provider of another type holding 500,
    // the total is 42 proxies and 2 providers; the 500 are added nowhere.
    for (const models::ExternalProvider& provider : providers)
        if (provider.type == "Proxy")
            total.proxies += provider.count;
    return total;
}

} // namespace views::dashboard
