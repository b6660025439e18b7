#pragma once

#include <QByteArray>

#include <cstdint>
#include <exception>
#include <functional>

namespace xbpanel {

// Lets only the first bytes of a response body through, then stops the transfer, so that
// probing a mirror never downloads a whole installer. Chunks are passed on as they come; only
// the last one is cut. Main thread only.
class UpdateResponseSampler final {
public:
    struct Output {
        std::function<void(const QByteArray&)> data;
        std::function<void(std::exception_ptr)> error;
        std::function<void()> end;
    };

    static constexpr std::int64_t kSampleBytes = 102'400;

    // cancelSource stops the underlying transfer; it runs at most once and may throw.
    UpdateResponseSampler(Output output, std::function<void()> cancelSource,
                          std::int64_t budget = kSampleBytes);

    void onChunk(const QByteArray& chunk);
    void onError(std::exception_ptr error);
    void onEnd();
    // The consumer stops listening.
    void cancel();

    [[nodiscard]] bool isDone() const { return m_done; }
    [[nodiscard]] std::int64_t remaining() const { return m_remaining; }

private:
    void cancelSource();
    void finish(bool withCancellation);

    Output m_output;
    std::function<void()> m_cancelSource;
    std::int64_t m_remaining;
    bool m_done = false;
    bool m_sourceCancelled = false;
};

} // namespace xbpanel
