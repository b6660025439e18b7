#pragma once

#include "xboard_sdk/core/http/qt_http_client.h"

#include "reactive/timer_service.h"

#include <memory>
#include <utility>

namespace xboard::testing {

// The plain connector, counting the requests it has out in `out`, so that a fixture can let
// every reply land (and what it resumes end) while the library and the state stand: a reply
// still on its way when they go never resumes its caller, which is then never freed.
class CountedHttpClient final : public HttpClient {
public:
    explicit CountedHttpClient(std::shared_ptr<int> out) : m_out(std::move(out)) {}

    [[nodiscard]] static HttpClientFactory factory(std::shared_ptr<int> out)
    {
        return [out = std::move(out)] { return std::make_unique<CountedHttpClient>(out); };
    }

    void setBadCertificateCallback(std::function<bool()> accept) override
    {
        m_inner.setBadCertificateCallback(std::move(accept));
    }
    QCoro::Task<HttpReply> send(HttpRequest request, reactive::CancelToken cancel) override
    {
        const std::shared_ptr<int> out = m_out;
        const Landing landing{*out};
        auto sending = m_inner.send(std::move(request), std::move(cancel));
        co_return co_await std::move(sending);
    }

private:
    struct Landing {
        explicit Landing(int& out) : count(out) { ++count; }
        ~Landing() { --count; }
        Landing(const Landing&) = delete;
        Landing& operator=(const Landing&) = delete;
        int& count;
    };

    std::shared_ptr<int> m_out;
    QtHttpClient m_inner{reactive::TimerService::system()};
};

} // namespace xboard::testing
