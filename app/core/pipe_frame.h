#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// The framing of the core pipe, shared by the application and the stand-in core: each frame
// is a 4-byte big-endian length followed by that many bytes of UTF-8 JSON, one object per
// frame.
namespace core {

// Larger incoming frames close the connection; larger outgoing ones fail before sending.
inline constexpr std::uint32_t kMaxFrameBytes = 64u * 1024u * 1024u;

// Deeper JSON in a frame is refused by both ends: copying, comparing and printing a JSON tree
// recurse once per level, and a few tens of thousands of levels exhaust the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

// The length that leads each frame.
using FrameHead = std::array<char, 4>;

// The head of the frame for payload; the caller has checked the size against kMaxFrameBytes.
[[nodiscard]] inline FrameHead frameHead(QByteArrayView payload)
{
    const auto size = static_cast<std::uint32_t>(payload.size());
    return {static_cast<char>((size >> 24) & 0xff), static_cast<char>((size >> 16) & 0xff),
            static_cast<char>((size >> 8) & 0xff), static_cast<char>(size & 0xff)};
}

// The frame for payload, head and all; the caller has checked the size against kMaxFrameBytes.
[[nodiscard]] inline QByteArray encodeFrame(QByteArrayView payload)
{
    const FrameHead head = frameHead(payload);
    QByteArray frame;
    frame.reserve(payload.size() + qsizetype(head.size()));
    frame.append(head.data(), qsizetype(head.size()));
    frame.append(payload);
    return frame;
}

// Cuts a byte stream into frames.
class FrameReader final {
public:
    void append(const QByteArray& bytes) { m_buffer.append(bytes); }
    // Appends what device has to read, read straight into the buffer: readAll() would allocate
    // a chunk of its own and copy it here once more.
    void readAvailable(QIODevice& device)
    {
        const qint64 available = device.bytesAvailable();
        if (available <= 0)
            return;
        const qsizetype kept = m_buffer.size();
        m_buffer.resize(kept + qsizetype(available));
        const qint64 got = device.read(m_buffer.data() + kept, available);
        m_buffer.resize(kept + qsizetype(std::max<qint64>(got, 0)));
    }

    // The next whole frame's payload, if one has arrived. After an oversized length it
    // answers nothing and isOversized() holds.
    [[nodiscard]] std::optional<QByteArray> next()
    {
        if (m_oversized || m_buffer.size() - m_offset < 4)
            return std::nullopt;
        const auto* head = reinterpret_cast<const unsigned char*>(m_buffer.constData() + m_offset);
        const std::uint32_t size = (std::uint32_t(head[0]) << 24) | (std::uint32_t(head[1]) << 16) |
                                   (std::uint32_t(head[2]) << 8) | std::uint32_t(head[3]);
        if (size > kMaxFrameBytes) {
            m_oversized = true;
            return std::nullopt;
        }
        if (m_buffer.size() - m_offset - 4 < qsizetype(size))
            return std::nullopt;
        if (m_offset == 0 && m_buffer.size() == 4 + qsizetype(size)) {
            // The buffer holds this frame alone, as it mostly does: it becomes the payload, whose
            // head is dropped without moving the bytes, instead of being copied out.
            QByteArray payload = std::exchange(m_buffer, QByteArray());
            payload.remove(0, 4);
            return payload;
        }
        QByteArray payload = m_buffer.mid(m_offset + 4, size);
        m_offset += 4 + qsizetype(size);
        // Compact now and then rather than on every frame.
        if (m_offset > 1024 * 1024 || m_offset == m_buffer.size()) {
            m_buffer.remove(0, m_offset);
            m_offset = 0;
        }
        return payload;
    }

    [[nodiscard]] bool isOversized() const { return m_oversized; }

private:
    QByteArray m_buffer;
    qsizetype m_offset = 0;
    bool m_oversized = false;
};

} // namespace core
