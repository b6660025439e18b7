#include "app/xboard/services/bounded_body_fetch.h"

#include "app/common/network/http_client_exception.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/xboard/services/release_http_client.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

#include <functional>

namespace xbpanel {
namespace {

using namespace std::chrono_literals;

class AnsweringClient final : public BoundedHttpClient {
public:
    explicit AnsweringClient(std::function<network::HttpResponse()> answer)
        : m_answer(std::move(answer))
    {}
    QCoro::Task<network::HttpResponse> get(QUrl, reactive::CancelToken, std::chrono::milliseconds,
                                           qint64) override
    {
        co_return m_answer();
    }

private:
    std::function<network::HttpResponse()> m_answer;
};

network::HttpResponse answered(int status)
{
    network::HttpResponse response;
    response.statusCode = status;
    response.body = "picture";
    return response;
}

TEST(BoundedBodyFetch, GivesTheBodyOfASuccessAndNoneForAnyOtherEnd)
{
    struct Case {
        const char* name;
        std::function<network::HttpResponse()> answer;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {"a success", [] { return answered(200); }, QByteArray("picture")},
        {"the last success status", [] { return answered(299); }, QByteArray("picture")},
        {"a missing file", [] { return answered(404); }, std::nullopt},
        {"a redirect left over", [] { return answered(302); }, std::nullopt},
        {"no answer",
         []() -> network::HttpResponse {
             throw network::HttpClientException(network::HttpFailureType::ReceiveTimeout,
                                                "timed out");
         },
         std::nullopt},
        {"an abandoned download",
         []() -> network::HttpResponse {
             throw network::HttpClientException(network::HttpFailureType::Cancelled, "closed");
         },
         std::nullopt},
        {"too large",
         []() -> network::HttpResponse { throw network::ResponseTooLargeException(8); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnsweringClient client(c.answer);
        EXPECT_EQ(test_support::resultOf(
                      fetchBoundedBody(client, QUrl("https://guide.test/a.png"), {}, 1s, 64)),
                  c.expected);
    }
}

} // namespace
} // namespace xbpanel
