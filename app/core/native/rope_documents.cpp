#include "app/core/native/rope_documents.h"

#include "app/core/native/native_lib.h"
#include "app/core/native/rope_bridge.h"
#include "app/core/native/rope_upload.h"
#include "reactive/run_in_background.h"

namespace core {

namespace {

QCoro::Task<std::shared_ptr<RopeBridge>> upload(NativeLibApi& api, QByteArray bytes)
{
    std::shared_ptr<RopeUpload> upload = api.createRopeUpload(std::uint64_t(bytes.size()));
    for (qsizetype offset = 0; offset < bytes.size(); offset += kRopeChunkBytes) {
        QByteArray chunk = bytes.mid(offset, kRopeChunkBytes);
        co_await upload->append(std::move(chunk));
    }
    co_return co_await upload->finish();
}

} // namespace

QCoro::Task<std::shared_ptr<RopeBridge>> openRopeDocument(NativeLibApi& api, QString text)
{
    if (text.size() <= kRopeTextLimit)
        co_return api.ropeFromText(std::move(text));
    QByteArray bytes = co_await reactive::runInBackground(
        [](const QString& whole) { return whole.toUtf8(); }, std::move(text));
    co_return co_await openRopeDocument(api, std::move(bytes));
}

QCoro::Task<std::shared_ptr<RopeBridge>> openRopeDocument(NativeLibApi& api, QByteArray bytes)
{
    try {
        if (bytes.size() <= kRopeChunkBytes)
            co_return co_await api.ropeFromBytes(std::move(bytes));
        co_return co_await upload(api, std::move(bytes));
    } catch (const EditorOpenError& error) {
        throw DocumentFormatError(error.what());
    }
}

QCoro::Task<QByteArray> ropeDocumentBytes(std::shared_ptr<RopeBridge> rope)
{
    if (rope->length() <= std::uint64_t(kRopeTextLimit))
        co_return rope->text().toUtf8();
    const std::shared_ptr<RopeBridge> snapshot = rope->copy();
    co_return co_await snapshot->toBytes();
}

} // namespace core
