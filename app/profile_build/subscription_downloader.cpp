#include "app/profile_build/subscription_downloader.h"

namespace network {
namespace {

// A free coroutine rather than a capturing lambda: the frame must not point into a function
// object that the caller may drop while the download is under way.
QCoro::Task<profile_build::SubscriptionResponse> download(Request* request, std::string url)
{
    HttpResponse response = co_await request->getFileResponseForUrl(std::move(url));
    profile_build::SubscriptionResponse result{.body = std::move(response.body), .headers = {}};
    result.headers.reserve(std::size_t(response.headers.size()));
    for (const auto& [name, value] : response.headers)
        result.headers.emplace_back(name.toStdString(), value.toStdString());
    co_return result;
}

} // namespace

profile_build::SubscriptionDownloader subscriptionDownloader(Request& request)
{
    return [request = &request](std::string url) { return download(request, std::move(url)); };
}

} // namespace network
