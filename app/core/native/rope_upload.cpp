/*
 * Collects the announced number of bytes in one buffer reserved up front, then hands them to
 * RopeBridge::fromBytes. Create the upload, await each append in turn so that the chunks join in
 * order, then call finish once.
 */
#include "app/core/native/rope_upload.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace core {

RopeUpload::RopeUpload(std::uint64_t totalSize) : m_totalSize(totalSize)
{
    m_bytes.reserve(qsizetype(totalSize));
}

std::shared_ptr<RopeUpload> RopeUpload::create(std::uint64_t totalSize)
{
    // The constructor casts and reserves this size unchecked, so the limit has to be tested before
    // it runs.
    if (totalSize > std::uint64_t(std::numeric_limits<qsizetype>::max() / 2))
        throw std::length_error("A document of " + std::to_string(totalSize) +
                                " bytes is too large to open");
    return std::make_shared<RopeUpload>(totalSize);
}

QCoro::Task<void> RopeUpload::append(QByteArray chunk)
{
    if (std::uint64_t(m_bytes.size()) + std::uint64_t(chunk.size()) > m_totalSize)
        throw std::length_error("The upload received more than the announced " +
                                std::to_string(m_totalSize) + " bytes");
    m_bytes.append(chunk);
    co_return;
}

QCoro::Task<std::shared_ptr<RopeBridge>> RopeUpload::finish()
{
    // Emptied before the size check, so an upload that came up short cannot be topped up and
    // finished again.
    QByteArray bytes = std::exchange(m_bytes, {});
    if (std::uint64_t(bytes.size()) != m_totalSize)
        throw EditorOpenError(EditorOpenErrorKind::Unreadable,
                              "The upload received " + std::to_string(bytes.size()) + " of " +
                                  std::to_string(m_totalSize) + " bytes");
    co_return co_await RopeBridge::fromBytes(std::move(bytes));
}

} // namespace core
