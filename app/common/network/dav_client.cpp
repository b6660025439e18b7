/*
 * Turns storage actions into calls for the transport, each built with its method, its path and the
 * statuses that count as success. Another status comes back as an exception, which ping alone
 * turns into a result. Upload does not create the folder, so ensureFolder belongs before the first
 * upload to a server that lacks it.
 */
#include "app/common/network/dav_client.h"

#include "app/common/common_print.h"
#include "app/common/network/dav_exception.h"

#include <QRegularExpression>

namespace network {

namespace {

DAVTransport::Call pingCall()
{
    return {"OPTIONS", "/", {200, 204}, {}, true, {}};
}

DAVTransport::Call folderCall()
{
    // The true marks a collection, which makes the transport end the path with "/".
    return {"MKCOL", DAVClient::kFolder, {200, 201, 204, 405}, {}, true, {}};
}

DAVTransport::Call uploadCall(const std::string& path, const QByteArray& bytes)
{
    return {"PUT",
            path,
            {200, 201, 204},
            bytes,
            false,
            {{"content-type", "application/octet-stream"},
             {"content-length", QByteArray::number(bytes.size())}}};
}

DAVTransport::Call downloadCall(const std::string& path)
{
    return {"GET", path, {200, 206}, {}, false, {}};
}

// True when a partial answer holds the complete file. "bytes 0-99/100" with 100 body bytes passes:
// start 0, total 99 + 1, size 100. A missing header, an unknown total written as "*" or a
// shortened body gives false.
bool coversWholeBody(const HttpResponse& response)
{
    static const QRegularExpression range(R"(^bytes\s+(\d+)-(\d+)/(\d+)$)",
                                          QRegularExpression::CaseInsensitiveOption);
    const auto match =
        range.match(QString::fromLatin1(response.header("content-range").value_or("")).trimmed());
    if (!match.hasMatch())
        return false;
    const qint64 start = match.captured(1).toLongLong();
    const qint64 end = match.captured(2).toLongLong();
    const qint64 total = match.captured(3).toLongLong();
    return start == 0 && total == end + 1 && response.body.size() == total;
}

} // namespace

DAVClient::DAVClient(const models::DAVProps& props, const HttpOverrides* certificateRule)
    : m_transport(props.uri, props.user, props.password, certificateRule),
      m_fileName(props.fileName)
{}

std::string DAVClient::archivePath() const
{
    return std::string(kFolder) + "/" + m_fileName;
}

QCoro::Task<bool> DAVClient::ping()
{
    try {
        co_await m_transport.request(pingCall());
        co_return true;
    } catch (const std::exception& error) {
        common::commonPrint().log(std::string("dav ping error ") + error.what(),
                                  models::LogLevel::Warning);
        co_return false;
    }
}

QCoro::Task<void> DAVClient::ensureFolder()
{
    co_await m_transport.request(folderCall());
}

// Path and bytes are taken by value, because the coroutine can still be suspended after the
// caller's own arguments are gone.
QCoro::Task<void> DAVClient::upload(std::string path, QByteArray bytes)
{
    co_await m_transport.request(uploadCall(path, bytes));
}

QCoro::Task<QByteArray> DAVClient::download(std::string path)
{
    HttpResponse response = co_await m_transport.request(downloadCall(path));
    // The call accepts 206 so that the answer gets this far; a part of the archive must not pass
    // as all of it.
    if (response.statusCode == 206 && !coversWholeBody(response))
        throw DAVException("GET", path, 206, response.reasonPhrase.toStdString());
    co_return response.body;
}

} // namespace network
