#pragma once

#include <cstdint>
#include <functional>

namespace providers {

// Thins the download's progress reports to what the dashboard needs: one per per cent of a
// known length, one per MiB of an unknown one, and always the report that reaches the length.
class UpdateProgress final {
public:
    static constexpr std::int64_t kUnknownLengthStep = 1'048'576;

    using Publish = std::function<void(std::int64_t received, std::int64_t total)>;

    explicit UpdateProgress(Publish publish) : m_publish(std::move(publish)) {}

    void report(std::int64_t received, std::int64_t total)
    {
        const std::int64_t step = total <= 0 ? kUnknownLengthStep : total / 100;
        if (received - m_published < step && received != total)
            return;
        m_published = received;
        m_publish(received, total);
    }

private:
    Publish m_publish;
    std::int64_t m_published = 0;
};

} // namespace providers
