#include "app/xboard/services/update/update_sample_client.h"

#include "app/common/network/http_client_exception.h"
#include "app/xboard/services/release_http_client.h"
#include "app/xboard/services/update/update_response_sampler.h"
#include "reactive/shared_completer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>

namespace xbpanel {

namespace update_sample {

constexpr int kSampleSilenceMs = 3'000;

struct SampleReplyDeleter {
    void operator()(QNetworkReply* reply) const
    {
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
    }
};

bool isSuccessStatus(const QVariant& status)
{
    return status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
}

class QtUpdateSampleClient final : public UpdateSampleClient {
public:
    QCoro::Task<UpdateSample> sample(QUrl url, reactive::CancelToken cancel) override
    {
        if (cancel.isCancelled())
            throw network::HttpClientException(network::HttpFailureType::Cancelled,
                                               cancel.reason());
        QNetworkRequest request(url);
        request.setRawHeader("User-Agent", kBrowserUserAgent);
        request.setRawHeader(
            "Range", "bytes=0-" + QByteArray::number(UpdateResponseSampler::kSampleBytes - 1));
        request.setRawHeader("Accept-Encoding", "identity");
        request.setRawHeader("Connection", "close");
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        request.setTransferTimeout(kSampleSilenceMs);

        UpdateSample answer;
        std::exception_ptr failure;
        reactive::SharedCompleter<void> ended;
        std::unique_ptr<QNetworkReply, SampleReplyDeleter> reply(m_manager.get(request));
        QNetworkReply* raw = reply.get();
        UpdateResponseSampler sampler(
            {.data = [&answer](const QByteArray& chunk) { answer.body.append(chunk); },
             .error = [&failure](std::exception_ptr error) { failure = std::move(error); },
             .end = [&ended] { ended.complete(); }},
            [raw] { raw->abort(); });
        const int cancelListener = cancel.onCancel([raw] { raw->abort(); });
        const auto forgetCancel = qScopeGuard([&] { cancel.removeListener(cancelListener); });

        const auto takeMetaData = [&answer, raw] {
            answer.status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            answer.contentType = raw->rawHeader("Content-Type").toLower();
        };
        QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, takeMetaData);
        QObject::connect(raw, &QNetworkReply::readyRead, raw, [&sampler, raw] {
            if (raw->isOpen())
                sampler.onChunk(raw->readAll());
        });
        QObject::connect(raw, &QNetworkReply::finished, raw, [&, raw] {
            if (sampler.isDone())
                return;
            takeMetaData();
            if (raw->isOpen())
                sampler.onChunk(raw->readAll());
            const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            // An error status is still an answer; only a transfer that broke off is a failure.
            if (raw->error() == QNetworkReply::NoError ||
                (status.isValid() && !isSuccessStatus(status) && !cancel.isCancelled()))
                sampler.onEnd();
            else
                sampler.onError(std::make_exception_ptr(
                    network::HttpClientException::fromReply(*raw, cancel.isCancelled())));
        });
        co_await ended;
        if (failure)
            std::rethrow_exception(failure);
        co_return answer;
    }

private:
    QNetworkAccessManager m_manager;
};

} // namespace update_sample

std::unique_ptr<UpdateSampleClient> createUpdateSampleClient()
{
    return std::make_unique<update_sample::QtUpdateSampleClient>();
}

} // namespace xbpanel
