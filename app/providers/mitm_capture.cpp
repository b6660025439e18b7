#include "app/providers/mitm_capture.h"

#include "app/common/common_print.h"
#include "app/core/core_handler_interface.h"
#include "app/presentation/error_text.h"
#include "app/providers/build_switches.h"
#include "app/providers/core_handler_provider.h"
#include "reactive/run_in_background.h"

#include "reactive/ref.h"

#include <exception>

namespace providers {
namespace {

// Nothing captured and nothing to come.
models::MitmExchangeList idleExchangeList()
{
    models::MitmExchangeList list;
    list.closed = true;
    return list;
}

void pollLater(const reactive::Ref& ref)
{
    ref.schedule(kMitmCapturePoll, [ref] { ref.invalidateSelf(); });
}

QCoro::Task<models::MitmExchangeList> exchanges(reactive::Ref ref, std::string connectionId)
{
    if (!ref.watch(mitmFeatureProvider))
        co_return idleExchangeList();
    auto call = ref.read(coreHandlerProvider)->mitmExchanges(std::move(connectionId));
    models::MitmExchangeList list = co_await std::move(call);
    if (!list.isFinal())
        pollLater(ref);
    co_return list;
}

QCoro::Task<std::optional<models::MitmExchange>> exchange(reactive::Ref ref, std::int64_t id)
{
    if (!ref.watch(mitmFeatureProvider))
        co_return std::nullopt;
    auto call = ref.read(coreHandlerProvider)->mitmExchange(id);
    std::optional<models::MitmExchange> found = co_await std::move(call);
    if (found && found->pending)
        pollLater(ref);
    co_return found;
}

// The bytes converted from the content's charset; none keeps the content as it is.
QCoro::Task<std::optional<QByteArray>> converted(MitmCharsetTranscoder transcode,
                                                 models::MitmBodyContent content)
{
    try {
        auto converting = transcode(QByteArray::fromStdString(content.bytes),
                                    QString::fromStdString(content.charset),
                                    content.truncated ? core::Lossy::Yes : core::Lossy::No);
        co_return co_await std::move(converting);
    } catch (...) {
        common::commonPrint().log("Reading " + content.charset + " failed: " +
                                      presentation::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<models::MitmBodyContent>> body(reactive::Ref ref, MitmBodyKey key)
{
    if (!ref.watch(mitmFeatureProvider))
        co_return std::nullopt;
    const std::shared_ptr<const MitmBodyDecoding> decoding = ref.read(mitmBodyDecodingProvider);
    auto call = ref.read(coreHandlerProvider)->mitmBody(key.id, key.response);
    std::optional<models::MitmBody> found = co_await std::move(call);
    if (!found)
        co_return std::nullopt;
    auto reading = reactive::runInBackground(decoding->reader.read,
                                             mitm::MitmBodyInput{*found, key.contentType});
    models::MitmBodyContent content = co_await std::move(reading);
    if (content.charset.empty())
        co_return content;
    auto converting = converted(decoding->transcode, content);
    std::optional<QByteArray> text = co_await std::move(converting);
    if (!text)
        co_return content;
    auto rebuilding = reactive::runInBackground(
        decoding->reader.readCharsetText,
        mitm::MitmCharsetInput{std::move(content), text->toStdString(), key.contentType});
    co_return co_await std::move(rebuilding);
}

} // namespace

const reactive::AsyncFamily<models::MitmExchangeList, std::string> mitmExchangesProvider{exchanges};
const reactive::AsyncFamily<std::optional<models::MitmExchange>, std::int64_t> mitmExchangeProvider{
    exchange};
const reactive::AsyncFamily<std::optional<models::MitmBodyContent>, MitmBodyKey> mitmBodyProvider{
    body};

const reactive::Provider<std::shared_ptr<const MitmBodyDecoding>> mitmBodyDecodingProvider{
    [](reactive::Ref&) {
        return std::make_shared<const MitmBodyDecoding>(
            MitmBodyDecoding{mitm::mitmBodyReader(), core::transcodeCharset});
    },
    reactive::Lifetime::Kept};

} // namespace providers
