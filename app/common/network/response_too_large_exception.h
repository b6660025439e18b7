#pragma once

#include "app/common/network/network_codes.h"
#include "app/models/record/coded_exception.h"

#include <QtGlobal>

#include <string>

namespace network {

// A response body that grew past the reader's limit; nothing of it is kept.
class ResponseTooLargeException final : public records::CodedException {
public:
    explicit ResponseTooLargeException(qint64 maxBytes)
        : CodedException(text(maxBytes), codes::kResponseTooLarge, text(maxBytes), std::nullopt),
          m_maxBytes(maxBytes)
    {}

    [[nodiscard]] qint64 maxBytes() const { return m_maxBytes; }

private:
    static std::string text(qint64 maxBytes)
    {
        return "Response exceeds " + std::to_string(maxBytes) + " decoded bytes";
    }

    qint64 m_maxBytes;
};

} // namespace network
