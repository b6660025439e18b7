/*
 * Builds the picture of the DNS queries page from invented traffic. Each query is computed from
 * its index alone, so windows of different lengths begin with the same queries. dnsWindow gives
 * recordPageWindow one callback that fills a state container and another that builds the page over
 * a container, while the detail window takes a single query directly and needs no container.
 */
#include "app/gallery/dns_scenes.h"

#include "app/gallery/record_page_window.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/dns_queries/dns_queries_view.h"
#include "app/views/dns_queries/dns_query_detail.h"

#include "reactive/container.h"

#include <array>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// 2026-12-20 09:00:00 UTC: the queries' times read the same every run.
constexpr std::int64_t kDnsSceneStart = 1'797'757'200LL * 1'000'000'000LL;

constexpr std::array kSceneDomains{"video.example.com", "api.example.org", "cdn.example.net",
                                   "mail.example.com",  "tracker.example", "update.example.com"};
constexpr std::array kSceneTypes{"A", "AAAA", "A", "HTTPS"};
constexpr std::array kSceneUpstreams{"udp://1.1.1.1:53", "https://dns.example/dns-query", ""};

// The index-th query of a scene: mostly answered, every seventh from the cache, every eleventh
// refused and every thirteenth timed out.
models::DnsQuery sceneQuery(int index)
{
    models::DnsQuery query;
    // The index must not be negative, as the cast to size_t would turn it into a huge number. The
    // lists have 6, 4 and 3 entries, so domain, type and upstream together repeat after 12
    // queries.
    const auto pick = [index](const auto& values) {
        return values[std::size_t(index) % values.size()];
    };
    query.domain = pick(kSceneDomains);
    query.type = pick(kSceneTypes);
    query.initiator = models::DnsQueryInitiator(index % 5);
    query.upstream = pick(kSceneUpstreams);
    query.cached = index % 7 == 0;
    query.rcode = index % 11 == 0 ? "REFUSED" : "NOERROR";
    // The timeout is tested first, so a query has either an error or answers. Index 143, a
    // multiple of both 11 and 13, is refused and timed out, with no answers.
    if (index % 13 == 0)
        query.error = "i/o timeout";
    else if (query.rcode == "NOERROR")
        query.answers = {"203.0.113." + std::to_string(index % 250),
                         "198.51.100." + std::to_string(index % 200)};
    // 37 and 180 share no factor, so the delays pass through all values from 3 to 182 before
    // repeating; index 26 gives 3 + 962 % 180 = 65.
    query.delay = 3 + (index * 37) % 180;
    query.time = {kDnsSceneStart + std::int64_t(index) * 1'000'000'000LL, 0};
    return query;
}

ComponentPtr dnsWindow(QSizeF size, int queries)
{
    return recordPageWindow(
        {.size = size,
         .fill =
             [queries](reactive::Container& container) {
                 auto holder = container.notifier(providers::dnsQueriesProvider);
                 // Added in index order, so each query is one second later than the one before.
                 for (int index = 0; index < queries; ++index)
                     holder->add(sceneQuery(index));
             },
         .page = [](reactive::Container& container) -> ComponentPtr {
             return std::make_shared<views::dns_queries::DnsQueriesView>(container);
         }});
}

} // namespace

ComponentPtr dnsScene()
{
    // 26 is a multiple of 13, so this query already carries the timeout. Answers and a failing
    // code are added by hand because sceneQuery never gives a query both an error and answers.
    models::DnsQuery failed = sceneQuery(26);
    failed.answers = {"203.0.113.26"};
    failed.rcode = "SERVFAIL";
    auto detail = std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
        .body = std::make_shared<views::dns_queries::DnsQueryDetailView>(
            std::make_shared<const models::DnsQuery>(std::move(failed)), nullptr),
        .title = QString::fromStdString(sceneWords()->details("DNS"))});
    // The window sizes and the gap of 16 are repeated in kDnsSceneSize, so they have to change
    // together.
    return sceneWindowRow({dnsWindow({1280, 720}, 3000), dnsWindow({600, 720}, 40),
                           std::make_shared<SceneAppWindow>(
                               SceneAppWindowOptions{.size = {600, 720}, .home = detail})},
                          16);
}

} // namespace ui::gallery
