#pragma once

#include "app/core/core_codes.h"
#include "app/models/record/coded_exception.h"

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace core {

class NativeLibApi;
class RopeBridge;

// Large documents never cross into the buffer in one piece: longer texts are encoded on a
// worker, longer byte documents are uploaded in chunks of this size.
inline constexpr qsizetype kRopeTextLimit = 131071;
inline constexpr qsizetype kRopeChunkBytes = 262144;

// A document that could not be opened; carries the buffer's reason.
class DocumentFormatError final : public records::CodedException {
public:
    explicit DocumentFormatError(const std::string& message)
        : CodedException(message, core::codes::kDocumentFormat, message, std::nullopt)
    {}
};

// Opens text: directly up to kRopeTextLimit characters, else as UTF-8 bytes.
QCoro::Task<std::shared_ptr<RopeBridge>> openRopeDocument(NativeLibApi& api, QString text);
// Opens bytes: directly up to kRopeChunkBytes, else through an upload in chunks of that size,
// released whether or not the upload succeeds. Failures become DocumentFormatError.
QCoro::Task<std::shared_ptr<RopeBridge>> openRopeDocument(NativeLibApi& api, QByteArray bytes);
// The bytes to save: large documents are encoded from a copy so that editing may go on.
QCoro::Task<QByteArray> ropeDocumentBytes(std::shared_ptr<RopeBridge> rope);

} // namespace core
