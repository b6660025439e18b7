/*
 * Feeds the response sampler by hand and records what reaches its consumer and how often the
 * source is told to stop. The tests cover a body cut at the sample size, one that ends by itself,
 * one that fails, and a consumer that cancels.
 */
#include "app/xboard/services/update/update_response_sampler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace xbpanel {
namespace {

// What the consumer of a sampled body saw, and how often the transfer was stopped.
struct SampledBody {
    std::vector<qsizetype> chunks;
    std::vector<std::string> errors;
    int ends = 0;
    int sourceCancels = 0;
    bool cancelThrows = false;

    // Declared last because its callbacks write to the fields above. They capture this, so a
    // SampledBody must stay where it was built: the callbacks of a copy would still write to the
    // original.
    UpdateResponseSampler sampler{
        {.data = [this](const QByteArray& bytes) { chunks.push_back(bytes.size()); },
         .error =
             [this](std::exception_ptr error) {
                 // An exception_ptr cannot be read directly; rethrowing it is the way to get at
                 // the message.
                 try {
                     std::rethrow_exception(error);
                 } catch (const std::exception& caught) {
                     errors.emplace_back(caught.what());
                 }
             },
         .end = [this] { ++ends; }},
        [this] {
            ++sourceCancels;
            if (cancelThrows)
                throw std::runtime_error("cannot cancel");
        }};
};

TEST(UpdateResponseSampler, ALargeResponseIsCutAtTheSampleAndItsTransferStopped)
{
    SampledBody body;
    const QByteArray chunk(64 * 1024, 'x');
    for (int sent = 0; sent < 5 * 1024 * 1024 && !body.sampler.isDone(); sent += chunk.size())
        body.sampler.onChunk(chunk);
    // Late input after the cut must change nothing: no third chunk, no second end and no second
    // cancel.
    body.sampler.onChunk(chunk);
    body.sampler.onEnd();

    // 65,536 + 36,864 = 102,400 bytes, or 100 KiB: the second 64 KiB chunk is trimmed to what the
    // sample still has room for.
    EXPECT_EQ(body.chunks, (std::vector<qsizetype>{65'536, 36'864}));
    EXPECT_EQ(body.ends, 1);
    EXPECT_EQ(body.sourceCancels, 1);
}

TEST(UpdateResponseSampler, ASmallResponseEndsWithItsSourceAndAnErrorIsPassedOnBeforeTheEnd)
{
    SampledBody small;
    // An empty chunk is not passed on, so the list below holds just the one of 10,000 bytes.
    small.sampler.onChunk(QByteArray());
    small.sampler.onChunk(QByteArray(10'000, 'x'));
    small.sampler.onEnd();
    EXPECT_EQ(small.chunks, std::vector<qsizetype>{10'000});
    EXPECT_EQ(small.ends, 1);
    EXPECT_EQ(small.sourceCancels, 0);

    SampledBody broken;
    broken.sampler.onChunk(QByteArray(1'000, 'x'));
    // An error also finishes the body: the consumer gets the message and one end, and the chunk
    // that follows is dropped.
    broken.sampler.onError(std::make_exception_ptr(std::runtime_error("reset by peer")));
    broken.sampler.onChunk(QByteArray(1'000, 'x'));
    EXPECT_EQ(broken.chunks, std::vector<qsizetype>{1'000});
    EXPECT_EQ(broken.errors, std::vector<std::string>{"reset by peer"});
    EXPECT_EQ(broken.ends, 1);
}

TEST(UpdateResponseSampler, TheConsumerCancellingStopsTheSourceOnceAndHidesItsFailure)
{
    SampledBody body;
    // The source's stop callback throws here; the exception must neither leave cancel nor show up
    // among the consumer's errors.
    body.cancelThrows = true;
    body.sampler.onChunk(QByteArray(100, 'x'));
    body.sampler.cancel();
    body.sampler.cancel();
    body.sampler.onChunk(QByteArray(100, 'x'));
    EXPECT_EQ(body.sourceCancels, 1);
    EXPECT_EQ(body.chunks.size(), 1u);
    EXPECT_TRUE(body.errors.empty());
}

} // namespace
} // namespace xbpanel
