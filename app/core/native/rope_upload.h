#pragma once

#include "app/core/native/rope_bridge.h"

#include <QByteArray>

#include <QCoroTask>

#include <cstdint>
#include <memory>

namespace core {

// Receives a large document in chunks, so that no single call carries it whole, then becomes
// a RopeBridge.
class RopeUpload final {
public:
    // Fails with std::length_error when totalSize cannot be held.
    [[nodiscard]] static std::shared_ptr<RopeUpload> create(std::uint64_t totalSize);

    // Fails with std::length_error when the chunks would exceed the announced size.
    QCoro::Task<void> append(QByteArray chunk);
    // Fails with EditorOpenError: Unreadable when fewer bytes came than announced, NotUtf8
    // when they are not UTF-8. The upload is spent either way.
    QCoro::Task<std::shared_ptr<RopeBridge>> finish();

    explicit RopeUpload(std::uint64_t totalSize);

private:
    std::uint64_t m_totalSize;
    QByteArray m_bytes;
};

} // namespace core
